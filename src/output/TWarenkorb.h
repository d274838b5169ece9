#pragma once

#include <QString>

#include <array>
#include <memory>

class TMeldungen;
class TOptionen;
class TStatusLeiste;
class TTippSchein;
struct TPorts;
class TTippSchein;

// The basket hand-over: asks the basket service for the portal's basket page, appends the
// tips of the sheet and opens it in the browser; rows 7-12 follow as a second page two
// seconds later, without holding up the window meanwhile.
class TWarenkorb
{
public:
    TWarenkorb(const TOptionen& optionen, const TTippSchein& schein, const TMeldungen& meldungen, TStatusLeiste& status,
               const TPorts& ports);
    ~TWarenkorb();
    TWarenkorb(const TWarenkorb&) = delete;
    TWarenkorb& operator=(const TWarenkorb&) = delete;

    // "Warenkorb" and the menu item "&Abgeben". Failures of the request or of the proxy
    // port throw TFehler; nothing is opened then.
    void WarenkorbClick();

    // The seven cells joined by commas as they stand, ",,,,,," for an empty row.
    static QString reihenText(const TTippSchein& schein, int reihe);
    // The parameters of one page: kasten1 ... kasten6 and "&Tipps=" with the position of
    // the last filled row of the six (0 when all are empty).
    static QString parameter(const std::array<QString, 6>& reihen);

    static constexpr qsizetype MaxLaenge = 2048; // the longest address that is opened
    static constexpr int Pause = 2000;           // ms between the two pages
    static const QString LeereReihe;

    // True while the second page waits for its turn.
    bool zweiteSeiteWartet() const { return m_zweiteSeite != 0; }

private:
    void seiteOeffnen(const QString& adresse);
    void zweiteAbsagen();

    const TOptionen& m_optionen;
    const TTippSchein& m_schein;
    const TMeldungen& m_meldungen;
    TStatusLeiste& m_status;
    const TPorts& m_ports;
    int m_zweiteSeite = 0; // the event port's number of the waiting page, 0 for none
    // A waiting page finds out whether the basket still exists when its time comes.
    std::shared_ptr<TWarenkorb*> m_selbst = std::make_shared<TWarenkorb*>(this);
};
