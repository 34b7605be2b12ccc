#pragma once
#include <string>

// The records of the save tree list their fields once, in the order they are written:
//
//     template <class Self, class Field>
//     static void Fields(Self& self, Field&& field) {
//         field("level", self.level);
//         ...
//     }
//
// The JSON writer and reader walk that list, so the member names and their order live in one place.
// A time text kept to whole minutes is listed as field("name", self.name, minutesOnly).

struct MinutesOnlyText {};
inline constexpr MinutesOnlyText minutesOnly{};

namespace save_record_detail {
struct FieldProbe {
    template <class... Args>
    void operator()(const char*, Args&&...) const {}
};
}  // namespace save_record_detail

template <class T>
concept SaveRecord = requires(T& record) {
    T::Fields(record, save_record_detail::FieldProbe{});
};

// A "yyyy-MM-dd HH:mm[:ss]" text cut to "yyyy-MM-dd HH:mm"; any other text is returned as it stands.
std::string MinutesOnly(const std::string& timeText);
