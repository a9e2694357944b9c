/*
 * Splits separated text into rows of cells and supplies the parts of the struct reader that need
 * no template. The parser eats its text from the front: each Take helper shortens the caller's
 * view by what it has read. The indexes then map a name to a column or row number, by which the
 * templates find the text for a field.
 */
#include "toolkit/csv/CSVParser.h"

#include <utility>

namespace mm::CSVParser {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool Take(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

// The text must not be empty; both loops that call this check that first.
char TakeOne(std::string_view& text) {
    return std::exchange(text, text.substr(1)).front();
}

// Reads on from an opening quote. False when the text ends before the closing one.
bool TakeQuoted(std::string_view& text, std::string& cell) {
    while (!text.empty()) {
        // The two-character forms go before the lone quote, or the first half of a doubled quote
        // would close the cell. The cell "a""b" reads as a"b.
        if (Take(text, R"("")") || Take(text, R"(\")"))
            cell += '"';
        else if (Take(text, R"(\n)"))
            cell += '\n';
        else if (Take(text, "\""))
            return true;
        else
            cell += TakeOne(text);
    }
    return false;
}

std::string Normalised(std::string_view text) {
    std::string key;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
    }
    return key;
}

void AddOnce(detail::Index& index, std::string_view key, size_t place) {
    if (!index.emplace(key, place).second) throw Error(fmt::format("\"{}\" is there twice", key));
}

}  // namespace

Rows ParseCSV(std::string_view text, char separator) {
    Rows rows;
    Row row;
    std::string cell;
    const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
    // A line end of \r\n needs no case of its own: \r ends the row, and \n then finds nothing to
    // store.
    const auto endRow = [&] {
        if (!cell.empty()) endCell();
        if (!row.empty()) rows.push_back(std::exchange(row, {}));
    };
    while (!text.empty()) {
        const char c = TakeOne(text);
        if (c == '\r' || c == '\n') {
            endRow();
        } else if (c == separator) {
            endCell();
        } else if (c != '"') {
            cell += c;
        } else if (TakeQuoted(text, cell)) {
            endCell();
            // The closing quote has ended the cell already, so a separator right after it is
            // swallowed. Otherwise "a",b would give an empty cell between a and b.
            Take(text, {&separator, 1});
        }
    }
    endRow();
    return rows;
}

namespace detail {

Index IndexHeader(const Row& header) {
    Index columns;
    for (size_t i = 0; i < header.size(); ++i) {
        AddOnce(columns, header[i], i);
        // Unlike AddOnce, emplace leaves a key that is there alone. A header already in this form
        // is therefore no duplicate, and of "Max HP" and "max-hp" the first column keeps maxhp.
        columns.emplace(Normalised(header[i]), i);
    }
    return columns;
}

Index IndexIdentifiers(const Rows& rows, size_t idCol) {
    Index identifiers;
    for (size_t i = 1; i < rows.size(); ++i)
        if (const std::string_view id = CellAt(rows[i], idCol); !id.empty())
            AddOnce(identifiers, id.substr(0, id.find_last_not_of(kBlanks) + 1), i);
    return identifiers;
}

std::string_view Trimmed(std::string_view text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty text.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(kBlanks));
}

void ThrowUnreadable(std::string_view text) {
    throw Error(fmt::format("\"{}\" does not fit its field", text));
}

void Convert(std::string_view text, std::string& value) {
    value = text;
}

void Convert(std::string_view text, bool& value) {
    const std::string word = Normalised(text);
    // Case and blanks do not matter, so " TRUE " is true, but "1" and "yes" throw.
    if (word != "true" && word != "false") ThrowUnreadable(text);
    value = word == "true";
}

}  // namespace detail
}  // namespace mm::CSVParser
