#pragma once

#include <functional>

// The window's event loop as long operations see it.
class IEreignisse
{
public:
    virtual ~IEreignisse() = default;
    // Lets pending window events run; throttled, so calling it per attempt costs little.
    virtual void verarbeiten() = 0;
    // Repaints the windows now (between the rows of a calculation, once per analysis round).
    virtual void neuZeichnen() = 0;
    // The busy cursor on long operations.
    virtual void sanduhr(bool an) = 0;
    // Calls `tun` once from the event loop `ms` milliseconds from now, while the window runs
    // on; the number returned cancels it through `absagen`.
    virtual int spaeter(int ms, std::function<void()> tun) = 0;
    // Cancels a call still waiting; one already made or cancelled is ignored.
    virtual void absagen(int nummer) = 0;
};
