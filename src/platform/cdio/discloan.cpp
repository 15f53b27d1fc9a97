/*
 * Passes one sector reader between two threads under a single mutex and condition variable.
 * handOver() publishes the raw pointer, read() waits for it, and waitForReturn() blocks until the
 * loan ends and then clears it. The lender keeps ownership, so the reader must live until
 * waitForReturn() returns.
 */
#include "platform/cdio/discloan.h"

namespace vantrak {

void DiscLoan::handOver(SectorReader* reader)
{
    {
        const std::lock_guard lock(m_mutex);
        m_reader = reader;
        m_handedOver = true;
        if (!reader)
            m_ended = true;
    }
    m_changed.notify_all();
}

void DiscLoan::waitForReturn()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ended; });
    if (m_reader)
        m_errors = m_reader->errors();
    m_reader = nullptr;
}

void DiscLoan::giveBack()
{
    revoke();
}

void DiscLoan::revoke()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        // Also set here, so that a read still waiting for the hand-over wakes and fails instead of
        // waiting forever.
        m_handedOver = true;
    }
    m_changed.notify_all();
}

bool DiscLoan::read(int frame, int count, std::span<char> out)
{
    // Held for the whole read, so the drive's thread takes its reader back only between reads.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_handedOver; });
    if (m_ended || !m_reader)
        return false;
    return m_reader->read(frame, count, out);
}

ReadErrors DiscLoan::errors() const
{
    const std::lock_guard lock(m_mutex);
    return m_reader ? m_reader->errors() : m_errors;
}

LentDisc::LentDisc(std::shared_ptr<DiscLoan> loan)
    : m_loan(std::move(loan))
{
}

LentDisc::~LentDisc()
{
    m_loan->giveBack();
}

bool LentDisc::read(int frame, int count, std::span<char> out)
{
    return m_loan->read(frame, count, out);
}

ReadErrors LentDisc::errors() const
{
    return m_loan->errors();
}

} // namespace vantrak
