#pragma once

#include "platform/cdwrapper.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vantrak {

using Bytes = std::vector<std::uint8_t>;

// Record bytes put together field by field, without the codec under test: text is single-byte
// (each char one byte), padded with spaces; integers little-endian. Every byte not written
// holds `fill`.
class RecordBytes final {
public:
    RecordBytes(std::size_t size, std::uint8_t fill)
        : m_bytes(size, fill)
    {
    }

    RecordBytes& text(std::size_t offset, std::size_t width, std::string_view bytes)
    {
        for (std::size_t i = 0; i < width; ++i)
            m_bytes.at(offset + i) = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : ' ';
        return *this;
    }
    RecordBytes& int16(std::size_t offset, std::int16_t value)
    {
        const auto v = static_cast<std::uint16_t>(value);
        m_bytes.at(offset) = static_cast<std::uint8_t>(v & 0xFF);
        m_bytes.at(offset + 1) = static_cast<std::uint8_t>(v >> 8);
        return *this;
    }
    RecordBytes& int32(std::size_t offset, std::int32_t value)
    {
        const auto v = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i)
            m_bytes.at(offset + i) = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    RecordBytes& identity(std::size_t offset, const DiscIdentity& id)
    {
        for (std::size_t j = 0; j < id.size(); ++j)
            int32(offset + 4 * j, id[j]);
        return *this;
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

} // namespace vantrak
