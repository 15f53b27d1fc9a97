#pragma once

#include "platform/cdio/sectorreader.h"

#include <cdio/cdio.h>
#include <functional>
#include <memory>

namespace vantrak {

// Error-corrected reads from a physical drive through libcdio-paranoia. A sector paranoia
// gives up on plays as silence; when it does, discPresent tells a scratch from a disc pulled out.
class ParanoiaSectorReader final : public SectorReader {
public:
    // The libraries, loaded at the first reader made.
    static constexpr const char* kParanoiaLibrary = "libcdio_paranoia.so.2";
    static constexpr const char* kCddaLibrary = "libcdio_cdda.so.2";

    // Empty when paranoia cannot take the drive, or its libraries cannot be loaded.
    static std::unique_ptr<ParanoiaSectorReader> create(
        CdIo_t* cdio, std::function<bool()> discPresent);
    ~ParanoiaSectorReader() override;
    ParanoiaSectorReader(const ParanoiaSectorReader&) = delete;
    ParanoiaSectorReader& operator=(const ParanoiaSectorReader&) = delete;

    bool read(int frame, int count, std::span<char> out) override;
    ReadErrors errors() const override { return m_errors; }

private:
    struct Handles;
    explicit ParanoiaSectorReader(
        std::unique_ptr<Handles> handles, std::function<bool()> discPresent);
    std::unique_ptr<Handles> m_handles;
    std::function<bool()> m_discPresent;
    int m_nextFrame = -1;
    ReadErrors m_errors;
};

} // namespace vantrak
