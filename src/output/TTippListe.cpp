/*
 * Builds the printable tip list from the sheet. The list starts with a header naming the next draw
 * date, then a line of 46 tildes and a blank line. After that comes one line per filled row, made
 * by zeile. BitBtn7Click checks every cell before anything is stored, keeps the lines in Memo1,
 * writes Home + "Tipp.txt" as UTF-8 with CRLF line ends and asks the shell to open it.
 */
#include "output/TTippListe.h"

#include "base/TDateiSchreiber.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "generator/TOptionen.h"
#include "platform/IShell.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// "%2d": right-aligned in two characters, wider numbers keep all their digits.
QString zweistellig(int zahl)
{
    return QString::number(zahl).rightJustified(2, u' ');
}

} // namespace

QString TTippListe::pfad() const
{
    return m_felder.Home + u"Tipp.txt"_s;
}

QString TTippListe::zeile(int r, const std::array<int, 7>& werte, const QString& tipp, const QString& sterne)
{
    // Rows below 10 get a leading space, so " 3." lines up with "12.".
    QString text = (r < 10 ? u" "_s : QString()) + QString::number(r) + u". "_s + tipp + u": "_s;
    for (size_t k = 0; k < 5; ++k)
        text += (k > 0 ? u"   "_s : QString()) + zweistellig(werte[k]);
    // Each number is padded to two characters and the numbers are separated by three spaces; the
    // two stars follow the stars text.
    text += u"   "_s + sterne + u": "_s + zweistellig(werte[5]) + u"   "_s + zweistellig(werte[6]);
    return text;
}

void TTippListe::BitBtn7Click()
{
    const TFormFelder& f = m_felder;
    const QDate gezeigt = TDatum::nach(m_optionen.DateTimePicker(TDatumsfeld::Enddatum));
    // Example: when the end date shown is a Tuesday and Datum1 is that Tuesday, the header names
    // Datum1 + 3, the Friday. Otherwise it names Datum1 + 4.
    const int abstand = gezeigt.dayOfWeek() == Qt::Tuesday ? 3 : 4;

    QStringList zeilen;
    zeilen.append(m_meldungen.Meldung(32) + TDatum::kurz(TDatum::nach(f.Datum1 + abstand)));
    zeilen.append(QString(46, u'~'));
    zeilen.append(QString());

    const TTippSchein& schein = m_schein;
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        // A row counts as filled by its first cell alone. Rows where that cell is empty are left
        // out, and their other cells are not checked.
        if (schein.zelle(r, 0).isEmpty())
            continue;
        std::array<int, 7> werte{};
        for (int s = 0; s < TTipp::Zellen; ++s) {
            const QString& text = schein.zelle(r, s);
            const std::optional<int> wert = zahlAus(text);
            // An empty cell is named by its row and place, which an empty conversion error is not.
            if (text.isEmpty())
                throw TFehler(s < TTippSchein::S1 ? m_meldungen.Meldung(142).arg(r).arg(s + 1)
                                                  : m_meldungen.Meldung(143).arg(r).arg(s - TTippSchein::S1 + 1));
            if (!wert)
                throw TFehler(m_meldungen.Meldung(82).arg(text));
            werte[static_cast<size_t>(s)] = *wert;
        }
        zeilen.append(zeile(r, werte, m_meldungen.Meldung(28), m_meldungen.Meldung(33)));
    }
    // Memo1 changes only after every row has passed, but before the file is written, so a failing
    // write still leaves the new lines in Memo1.
    m_Memo1 = zeilen;

    QString text;
    for (const QString& z : std::as_const(zeilen))
        text += z + u"\r\n"_s;
    TDateiSchreiber::ersetzen(pfad(), text.toUtf8());
    // Which program opens the list, if any, is the system's business; without one the player
    // learns where the list is.
    if (!gesetzt(m_ports.shell).oeffnen(pfad()))
        m_status.setPanel(1, m_meldungen.Meldung(141).arg(QDir::toNativeSeparators(pfad())));
}
