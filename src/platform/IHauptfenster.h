#pragma once

#include <QSize>

// The main window's size as start-up restores it and closing stores it.
class IHauptfenster
{
public:
    virtual ~IHauptfenster() = default;
    virtual int hoehe() const = 0;
    virtual int breite() const = 0;
    // Neither maximised nor minimised: only then is the size stored at close.
    virtual bool normal() const = 0;
    virtual void setGroesse(int hoehe, int breite) = 0;
    // The room the screen offers the window (without panels and docks); empty when unknown.
    virtual QSize bildschirm() const = 0;
};
