#include "output/TWarenkorb.h"

#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "generator/TOptionen.h"
#include "output/TWebAdresse.h"
#include "platform/IDialoge.h"
#include "platform/IEreignisse.h"
#include "platform/IHttp.h"
#include "platform/IShell.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"

#include <QStringList>

using namespace Qt::StringLiterals;

const QString TWarenkorb::LeereReihe = u",,,,,,"_s;

namespace {

const QString Hinweis = u"Überprüfen Sie den Tipp im Warenkorb!!!"_s;

std::array<QString, 6> stapel(const TTippSchein& schein, int ersteReihe)
{
    std::array<QString, 6> reihen;
    for (int i = 0; i < 6; ++i)
        reihen.at(size_t(i)) = TWarenkorb::reihenText(schein, ersteReihe + i);
    return reihen;
}

} // namespace

TWarenkorb::TWarenkorb(const TOptionen& optionen, const TTippSchein& schein, const TMeldungen& meldungen,
                       TStatusLeiste& status, const TPorts& ports)
    : m_optionen(optionen), m_schein(schein), m_meldungen(meldungen), m_status(status), m_ports(ports)
{}

TWarenkorb::~TWarenkorb() = default;

void TWarenkorb::zweiteAbsagen()
{
    if (m_zweiteSeite != 0)
        gesetzt(m_ports.ereignisse).absagen(m_zweiteSeite);
    m_zweiteSeite = 0;
}

QString TWarenkorb::reihenText(const TTippSchein& schein, int reihe)
{
    QStringList zellen;
    for (int s = 0; s < TTipp::Zellen; ++s)
        zellen.append(schein.zelle(reihe, s));
    return zellen.join(u',');
}

QString TWarenkorb::parameter(const std::array<QString, 6>& reihen)
{
    QString vorlage = u"kasten1=[KASTEN1]&"_s +
                      u"kasten2=[KASTEN2]&kasten3=[KASTEN3]&kasten4=[KASTEN4]&kasten5=[KASTEN5]&"_s +
                      u"kasten6=[KASTEN6]"_s;
    int anzahl = 0;
    for (int i = 0; i < 6; ++i) {
        const QString marke = u"[KASTEN%1]"_s.arg(i + 1);
        const QString& reihe = reihen.at(size_t(i));
        const qsizetype stelle = vorlage.indexOf(marke);
        if (stelle >= 0)
            vorlage.replace(stelle, marke.size(), reihe);
        if (reihe != LeereReihe)
            anzahl = i + 1;
    }
    return vorlage + u"&Tipps="_s + QString::number(anzahl);
}

void TWarenkorb::WarenkorbClick()
{
    // A new hand-over sends the whole sheet again; a page still waiting is dropped.
    zweiteAbsagen();

    const TOptionen& optionen = m_optionen;
    const std::optional<QString> dienst = TWebAdresse::dienst(
        optionen.text(u"WarenkorbHostEdit"_s), u"/lotto/lotto.asp?Spiel=EuroVek&Wo=Lottoland&Tipps="_s +
                                                   QString::number(optionen.UpDown(TZaehler::Tippanzahl)));
    if (!dienst) {
        m_status.setPanel(1, m_meldungen.Meldung(100));
        return;
    }

    THttpAnfrage anfrage;
    anfrage.adresse = *dienst;
    anfrage.proxyHost = optionen.text(u"ProxyHostEdit"_s);
    const QString portText = optionen.text(u"ProxyPortEdit"_s);
    const std::optional<int> port = zahlAus(portText);
    if (!port || *port < 0 || *port > 65535)
        throw TFehler(u"'%1' is not a valid integer value"_s.arg(portText));
    anfrage.proxyPort = quint16(*port);

    const THttpAntwort antwort = gesetzt(m_ports.http).holen(anfrage);
    if (antwort.fehler)
        throw TFehler(antwort.fehlerText.isEmpty() ? antwort.statusZeile : antwort.fehlerText);
    // Used exactly as received: the service ends it where a parameter may begin.
    const QString basis = QString::fromUtf8(antwort.inhalt);

    const TTippSchein& schein = m_schein;
    const bool zweiSeiten = reihenText(schein, 7) != LeereReihe;
    const QString erste = basis + parameter(stapel(schein, 1));
    const QString zweite = zweiSeiten ? basis + parameter(stapel(schein, 7)) : QString();

    // Both pages are checked before either opens, so a refusal never leaves half a basket.
    if (!TWebAdresse::oeffenbar(erste) || (zweiSeiten && !TWebAdresse::oeffenbar(zweite))) {
        gesetzt(m_ports.dialoge).meldung(m_meldungen.Meldung(102) + basis);
        return;
    }
    if (erste.size() > MaxLaenge || zweite.size() > MaxLaenge) {
        gesetzt(m_ports.dialoge).meldung(m_meldungen.Meldung(103));
        return;
    }

    seiteOeffnen(erste);
    if (zweiSeiten) {
        m_zweiteSeite = gesetzt(m_ports.ereignisse).spaeter(Pause, [selbst = std::weak_ptr(m_selbst), zweite] {
            if (const auto korb = selbst.lock()) {
                (*korb)->m_zweiteSeite = 0;
                (*korb)->seiteOeffnen(zweite);
            }
        });
    }
}

void TWarenkorb::seiteOeffnen(const QString& adresse)
{
    gesetzt(m_ports.shell).oeffnen(adresse);
    m_status.setPanel(1, Hinweis);
}
