#pragma once

#include "platform/cdio/sectorreader.h"
#include "platform/drive.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace vantrak {

// A disc lent by the drive's thread to a job on another thread. The drive's thread hands a
// reader over and then waits, touching nothing, until the job gives the disc back (or the
// drive goes away, which revokes the loan).
//
// Lifecycle:
//  1. The drive's thread calls handOver() with its reader, or with none when it has no disc.
//  2. The job reads through LentDisc; its first read waits for the hand-over.
//  3. The drive's thread waits in waitForReturn() until the LentDisc is dropped or revoke()
//     is called; a read in progress finishes first, later reads fail.
class DiscLoan final {
public:
    void handOver(SectorReader* reader);
    void waitForReturn();
    void giveBack();
    void revoke();

    bool read(int frame, int count, std::span<char> out);
    ReadErrors errors() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    SectorReader* m_reader = nullptr;
    bool m_handedOver = false;
    bool m_ended = false; // given back or revoked: no more reads
    ReadErrors m_errors; // what the reader met, kept once it has gone
};

// The job's side of a loan: dropping it gives the disc back.
class LentDisc final : public DiscReader {
public:
    explicit LentDisc(std::shared_ptr<DiscLoan> loan);
    ~LentDisc() override;
    LentDisc(const LentDisc&) = delete;
    LentDisc& operator=(const LentDisc&) = delete;

    bool read(int frame, int count, std::span<char> out) override;
    ReadErrors errors() const override;

private:
    std::shared_ptr<DiscLoan> m_loan;
};

} // namespace vantrak
