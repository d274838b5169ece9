#pragma once

#include "platform/IEreignisse.h"

// The busy cursor for the length of a scope, restored on every way out.
class TSanduhr
{
public:
    explicit TSanduhr(IEreignisse& ereignisse) : m_ereignisse(ereignisse) { m_ereignisse.sanduhr(true); }
    ~TSanduhr() { m_ereignisse.sanduhr(false); }
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;

private:
    IEreignisse& m_ereignisse;
};
