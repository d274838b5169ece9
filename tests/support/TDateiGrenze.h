#pragma once

#include <sys/resource.h>

#include <csignal>

// Makes every write beyond `bytes` fail with EFBIG for as long as it lives, like a full
// disk. Works for root too, where folder permissions do not stop a write.
class TDateiGrenze
{
public:
    explicit TDateiGrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_alt);
        m_altSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = m_alt;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~TDateiGrenze()
    {
        setrlimit(RLIMIT_FSIZE, &m_alt);
        std::signal(SIGXFSZ, m_altSignal);
    }
    TDateiGrenze(const TDateiGrenze&) = delete;
    TDateiGrenze& operator=(const TDateiGrenze&) = delete;

private:
    rlimit m_alt{};
    void (*m_altSignal)(int) = nullptr;
};
