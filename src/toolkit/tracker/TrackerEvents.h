/*
 * Defines analytics records as plain data described to Boost.Describe, so that one template,
 * ToParameters, can turn each of them into name and text pairs without code per event. A caller
 * fills in a record and hands it to LogEvent, which takes the event's name from kName and walks
 * the members in the order of the macro's list. A field therefore stands in two places, the struct
 * and the macro below it, and both must change together. Fields start out empty or at NONE, so
 * what a caller does not set is not sent.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

// The records that TrackerManager::LogEvent sends. Each field is a parameter of the same name, sent in the
// order given here; an empty text and an enumeration at NONE are left out. Names and orders are wire format.
namespace mm {

// Gems gained or spent.
struct Feature_HARD_CURRENCY {
    static constexpr std::string_view kName = "hard_currency";
    enum class ACTION_NAME { NONE, _in, _out };
    enum class ACTION_TYPE { NONE, _action };
    // NONE is not listed here, as it stands for a field that is not set. A new enumerator has to
    // be added to this list as well as to the enum, or it has no described name.
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _in, _out)
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, _action)

    ACTION_NAME action_name{};
    std::string currency;
    ACTION_TYPE action_type{};
    std::string placement;
    std::string group_placement;
    std::string value;
};
// A field missing from this list would compile but never be sent. With only action_name, currency
// and value set, the event carries those three parameters in that order.
BOOST_DESCRIBE_STRUCT(Feature_HARD_CURRENCY, (),
                      (action_name, currency, action_type, placement, group_placement, value))

// Coins or keys gained or spent.
struct Feature_SOFT_CURRENCY {
    // The same six fields as the hard currency record, but in another order. Designated
    // initializers must follow the order of declaration, so code copied from one record to the
    // other may not compile.
    static constexpr std::string_view kName = "soft_currency";
    enum class ACTION_NAME { NONE, _in, _out };
    enum class ACTION_TYPE { NONE, _action };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _in, _out)
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, _action)

    std::string value;
    std::string placement;
    std::string group_placement;
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};
    std::string currency;
};
BOOST_DESCRIBE_STRUCT(Feature_SOFT_CURRENCY, (),
                      (value, placement, group_placement, action_name, action_type, currency))

// A step of a chapter: its start, a choice of cards, a revive, its end.
struct Feature_LEVEL_TRACK {
    static constexpr std::string_view kName = "level_track";
    // Shares _start, _end and _action with enums elsewhere, but each nested enum is a type of its
    // own and its numbers differ from theirs, so values must not be cast across.
    enum class ACTION_TYPE { NONE, _end, _action, _start };
    enum class ACTION_NAME { NONE, _prepare_skill, _start, _end, _surrender, _revive };
    // Three states, not a bool: _0 is sent as an answer, while NONE sends nothing. The numbers do
    // not match the names, since _0 has the value 2; casting false would give NONE and drop the
    // parameter.
    enum class IS_VIEW_ADS { NONE, _1, _0 };
    enum class RESULT { NONE, _win, _lose };
    enum class IS_USE_BOOSTER { NONE, _1, _0 };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, _end, _action, _start)
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _prepare_skill, _start, _end, _surrender, _revive)
    BOOST_DESCRIBE_NESTED_ENUM(IS_VIEW_ADS, _1, _0)
    BOOST_DESCRIBE_NESTED_ENUM(RESULT, _win, _lose)
    BOOST_DESCRIBE_NESTED_ENUM(IS_USE_BOOSTER, _1, _0)

    std::string step;
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    std::string button;
    std::string skill;
    // Numbers travel as text, so a count of zero must be written as "0"; an empty text would leave
    // the parameter out.
    std::string ball_remain;
    std::string skill_list;
    std::string level;
    std::string revive_type;
    IS_VIEW_ADS is_view_ads{};
    std::string mode;
    std::string revive_reason;
    RESULT result{};
    std::string lose_reason;
    std::string duration;
    IS_USE_BOOSTER is_use_booster{};
};
// One record serves every kind of step, so a caller sets only the fields that apply and the rest
// of these sixteen drop out.
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_TRACK, (),
                      (step, action_type, action_name, button, skill, ball_remain, skill_list, level,
                       revive_type, is_view_ads, mode, revive_reason, result, lose_reason, duration,
                       is_use_booster))

// The shop was shown or left.
struct Feature_IAP_TRACK {
    static constexpr std::string_view kName = "iap_track";
    // The explicit 3 leaves the value 2 without an enumerator. Names, not numbers, are sent, so
    // the gap does not show in the event.
    enum class ACTION_NAME { NONE, _show, _end = 3 };
    // A fixed set of places here, whereas the other records with a placement take free text.
    enum class PLACEMENT { NONE, _home, _shop };
    enum class ACTION_TYPE { NONE, _action, _end, _start };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _show, _end)
    BOOST_DESCRIBE_NESTED_ENUM(PLACEMENT, _home, _shop)
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, _action, _end, _start)

    ACTION_NAME action_name{};
    std::string type_shop;
    PLACEMENT placement{};
    ACTION_TYPE action_type{};
    std::string duration;
    std::string view_from;
};
BOOST_DESCRIBE_STRUCT(Feature_IAP_TRACK, (),
                      (action_name, type_shop, placement, action_type, duration, view_from))

// A tracked button was clicked.
struct Feature_UI_TRACK {
    static constexpr std::string_view kName = "ui_track";
    enum class ACTION_NAME { NONE, _click };
    // Even with a single choice the field starts at NONE, so it is sent only if the caller sets
    // it.
    enum class ACTION_TYPE { NONE, _action };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _click)
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, _action)

    std::string placement;
    std::string button_name;
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};
};
// A record with just placement "home" and button_name "play" sends two parameters; the click
// itself is not implied.
BOOST_DESCRIBE_STRUCT(Feature_UI_TRACK, (), (placement, button_name, action_name, action_type))

// The loading screen began or ended.
struct Feature_LOADING_SCREEN {
    static constexpr std::string_view kName = "loading_screen";
    enum class ACTION_NAME { NONE, _start, _end };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _start, _end)

    ACTION_NAME action_name{};
    std::string duration;
};
BOOST_DESCRIBE_STRUCT(Feature_LOADING_SCREEN, (), (action_name, duration))

// A step in an ad's life.
struct Feature_AD_TRACK {
    static constexpr std::string_view kName = "ad_track";
    enum class ACTION_NAME { NONE, _request, _load, _load_fail, _show, _show_fail, _click };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _request, _load, _load_fail, _show, _show_fail, _click)

    ACTION_NAME action_name{};
    // Separate from network_error_info below; each is left out on its own when empty.
    std::string mediation_error_info;
    std::string ad_format;
    std::string status_internet;
    std::string ad_unit_name;
    std::string ad_platform;
    std::string placement;
    std::string network_error_info;
    std::string ad_source;
};
BOOST_DESCRIBE_STRUCT(Feature_AD_TRACK, (),
                      (action_name, mediation_error_info, ad_format, status_internet, ad_unit_name,
                       ad_platform, placement, network_error_info, ad_source))

struct Feature_BOOSTER_TRACK {
    static constexpr std::string_view kName = "booster_track";
    enum class ACTION_TYPE { NONE, _action };
    enum class ACTION_NAME { NONE, _in, _out };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, _action)
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, _in, _out)

    ACTION_TYPE action_type{};
    std::string value;
    std::string booster_name;
    std::string placement;
    ACTION_NAME action_name{};
};
// Here action_type comes first and action_name last, unlike in the currency records.
BOOST_DESCRIBE_STRUCT(Feature_BOOSTER_TRACK, (), (action_type, value, booster_name, placement, action_name))

struct Feature_APP_REMOVE {
    static constexpr std::string_view kName = "app_remove";
};
// The empty description is still needed, because ToParameters asks for the members of every record
// type. It yields no parameters, and the event goes out with its name alone.
BOOST_DESCRIBE_STRUCT(Feature_APP_REMOVE, (), ())

struct Feature_SESSION_START {
    static constexpr std::string_view kName = "session_start";
};
BOOST_DESCRIBE_STRUCT(Feature_SESSION_START, (), ())

}  // namespace mm
