#pragma once

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace vantrak {

// A value or the error that kept it from being had: what a read returns when its caller must
// not take a failure for an answer (a failed count is not "no entries"). It cannot be ignored.
template <typename T, typename E> class [[nodiscard]] Expected final {
    static_assert(!std::is_same_v<T, E>);

public:
    Expected(T value)
        : m_held(std::in_place_index<0>, std::move(value))
    {
    }
    Expected(E error)
        : m_held(std::in_place_index<1>, std::move(error))
    {
    }

    bool has_value() const { return m_held.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const T& value() const
    {
        assert(has_value());
        return std::get<0>(m_held);
    }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const E& error() const
    {
        assert(!has_value());
        return std::get<1>(m_held);
    }
    // For a caller to which a failure and the fallback mean the same (a list left empty).
    T value_or(T fallback) const { return has_value() ? value() : std::move(fallback); }

    // Equal to a value when it holds that value, as std::expected.
    friend bool operator==(const Expected& held, const T& value)
    {
        return held.has_value() && held.value() == value;
    }

private:
    std::variant<T, E> m_held;
};

} // namespace vantrak
