#pragma once

#include <QString>
#include <QTimer>

#include <array>

class TKern;
class TTippSchein;

// The basket hand-over: asks the basket service for the portal's basket page, appends the
// tips of the sheet and opens it in the browser; rows 7-12 follow as a second page two
// seconds later, without holding up the window meanwhile.
class TWarenkorb
{
public:
    explicit TWarenkorb(TKern& kern);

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

    // The pause actually used; tests shorten it.
    int pause = Pause;
    // True while the second page waits for its turn.
    bool zweiteSeiteWartet() const { return m_zweiteSeite.isActive(); }

private:
    void seiteOeffnen(const QString& adresse);

    TKern& m_kern;
    QTimer m_zweiteSeite;
    QString m_zweiteAdresse;
};
