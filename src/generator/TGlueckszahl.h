#pragma once

class TMeldungen;
class TStatusLeiste;
class TZufall;
struct TPorts;

// The lucky number: the user seeds the random source with a number of their own, so the
// next calculation is determined by it, the options, the history and the sheet.
class TGlueckszahl
{
public:
    TGlueckszahl(TZufall& zufall, const TMeldungen& meldungen, TStatusLeiste& status, const TPorts& ports)
        : m_zufall(zufall), m_meldungen(meldungen), m_status(status), m_ports(ports)
    {}

    // Proposes a number, asks for the lucky number and seeds with it; a text that is no
    // 32-bit integer silently seeds from the clock instead.
    void SpeedButton13Click();
    // Seeds with the lucky number and says so in the status bar, as the button does once the
    // number is accepted.
    void setzen(int glueckszahl);

private:
    TZufall& m_zufall;
    const TMeldungen& m_meldungen;
    TStatusLeiste& m_status;
    const TPorts& m_ports;
};
