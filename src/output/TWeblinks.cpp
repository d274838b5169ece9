#include "output/TWeblinks.h"

#include "base/TMeldungen.h"
#include "output/TWebAdresse.h"
#include "platform/IDialoge.h"
#include "platform/IShell.h"
#include "platform/TPorts.h"

using namespace Qt::StringLiterals;

const QString TWeblinks::Produktseite = u"https://www.zandvorm.example/EuroVek.asp"_s;

const QList<TWeblink>& TWeblinks::links()
{
    static const QList<TWeblink> liste = {
        {u"Label52"_s, u"Neue Version von EuroVek"_s, u"https://www.zandvorm.example/EuroVek/update.asp"_s},
        {u"Label54"_s, u"Aktuelle Ziehungen und Quoten"_s, u"https://www.zandvorm.example/quoten.asp"_s},
        {u"Label56"_s, u"Alle Programme von Zandvorm"_s, u"https://www.zandvorm.example/programme.asp"_s},
        {u"Label98"_s, u"Zahlenvek"_s, u"https://www.zandvorm.example/Zahlenvek.asp"_s},
        {u"Label99"_s, u"Tippvek"_s, u"https://www.zandvorm.example/Tippvek.asp"_s},
        {u"Label100"_s, u"Glücksvek"_s, u"https://www.zandvorm.example/Gluecksvek.asp"_s},
        {u"Label101"_s, u"Quotenvek"_s, u"https://www.zandvorm.example/Quotenvek.asp"_s},
        {u"Label102"_s, u"Vex-Automat"_s, u"https://www.zandvorm.example/Vexautomat.asp"_s},
        {u"Label103"_s, u"Zandvorm Support"_s, u"https://www.zandvorm.example/support.asp"_s},
    };
    return liste;
}

void TWeblinks::Label52Click(const QString& beschriftung)
{
    // A caption changed by a translation file must not open a file or start a program.
    if (!TWebAdresse::oeffenbar(beschriftung)) {
        gesetzt(m_ports.dialoge).meldung(m_meldungen.Meldung(102) + beschriftung);
        return;
    }
    gesetzt(m_ports.shell).oeffnen(beschriftung);
}

void TWeblinks::Label43Click()
{
    gesetzt(m_ports.shell).oeffnen(Produktseite);
}
