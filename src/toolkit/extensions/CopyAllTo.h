#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string_view>

namespace mm {

// Copies each public field of a described struct to the field of the same name of another.
template <class Source, class Target>
void CopyAllTo(const Source& source, Target& target) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Source, mod_public | mod_inherited>>([&]<class From>(From) {
        boost::mp11::mp_for_each<describe_members<Target, mod_public | mod_inherited>>([&]<class To>(To) {
            if constexpr (std::string_view(From::name) == To::name)
                target.*To::pointer = source.*From::pointer;
        });
    });
}

}  // namespace mm
