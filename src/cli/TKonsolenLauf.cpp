#include "cli/TKonsolenLauf.h"

#include "base/TDatum.h"
#include "cli/TArgumentFehler.h"
#include "kern/TStart.h"

using namespace Qt::StringLiterals;

TKonsolenLauf::TKonsolenLauf(const TOrte& orte, const QString& einstellungen, bool einstellungenGenannt)
    : m_speicher(einstellungen, einstellungenGenannt), m_kern(orte)
{
    m_kern.setPorts(m_ports.ports());
    m_kern.setSpeicher(&m_speicher);
    // Only the creation half of start-up: FormClose would write the store.
    m_kern.start().FormCreate();
}

void TKonsolenLauf::historieNoetig()
{
    if (!m_kern.historie().datei().existiert())
        throw TFehler(
            TZiehungsDatei::fehlerText(m_kern.zahlenPfad(), u"no history file; load the draws first "_s +
                                                                u"(eurovek-cli import FILE.csv|URL or update)"_s));
}

void TKonsolenLauf::datumSetzen(TDatumsfeld picker, const QDate& datum, const QString& option)
{
    TOptionen& o = m_kern.optionen();
    if (!o.setDateTimePicker(picker, TDatum::aus(datum)))
        throw TArgumentFehler(u"--"_s + option + u' ' + datum.toString(Qt::ISODate) + u": no date before "_s +
                              TDatum::nach(o.DateTimePickerMin(picker)).toString(Qt::ISODate) + u" is accepted"_s);
}

void TKonsolenLauf::warnen(const QString& text)
{
    TKonsolenDialoge::melden(u"warning: "_s + text);
}
