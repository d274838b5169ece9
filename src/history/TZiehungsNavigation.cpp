#include "history/TZiehungsNavigation.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "generator/TSpielregeln.h"
#include "history/THistorienQuelle.h"
#include "history/TProzessSperre.h"
#include "platform/IEreignisse.h"
#include "platform/IZiehungsEingabe.h"
#include "platform/TPorts.h"
#include "platform/TSanduhr.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {} // namespace

void TZiehungsNavigation::gehe(int position, bool positionNachziehen)
{
    TFormFelder& f = m_felder;
    const QVector<TZiehung>& alle = m_quelle.historie().ziehungen();
    if (alle.isEmpty()) {
        f.Position = 0;
        m_pruefung.Komplettcheck();
        return;
    }
    const qsizetype index = std::min<qsizetype>(std::max(position, 0), alle.size() - 1);
    const TZiehung& z = alle[index];
    f.Datum1 = z.Datum;
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = z.Zahlen[i];
    if (positionNachziehen) {
        f.Position = static_cast<int>(index);
        f.Zahl[6] = 0;
    }
    m_pruefung.ziehungZeigen(TScheinpruefung::TFormat::C);
    m_optionen.setDateTimePicker(TDatumsfeld::Enddatum, f.Datum1); // a date the picker refuses is ignored
    m_pruefung.Komplettcheck();
}

void TZiehungsNavigation::SpeedButton6Click()
{
    TFormFelder& f = m_felder;
    f.Position = f.Position - 1 < 1 ? 0 : f.Position - 1;
    // Past the end of the file the last record counts; Position keeps the stepped value.
    gehe(f.Position, false);
}

void TZiehungsNavigation::SpeedButton7Click()
{
    TFormFelder& f = m_felder;
    f.Position = f.Position < 0 ? 0 : f.Position + 1;
    gehe(f.Position, true);
}

void TZiehungsNavigation::BitBtn8Click()
{
    TFormFelder& f = m_felder;
    THistorie& historie = m_quelle.historie();
    const QVector<TZiehung> alle = historie.ziehungen();
    if (alle.isEmpty())
        throw TFehler(TZiehungsDatei::fehlerText(historie.pfad(), u"read past the end of the file"_s));
    // Said before the dialog: what the player types could not be stored.
    historie.unbeschaedigtPruefen();

    const double gezeigt = TDatum::runden(m_optionen.DateTimePicker(TDatumsfeld::Enddatum));
    auto treffer =
        std::find_if(alle.cbegin(), alle.cend(), [gezeigt](const TZiehung& z) { return z.Datum == gezeigt; });
    const TZiehung R = treffer != alle.cend() ? *treffer : alle.constLast();
    f.aktDatum = R.Datum;

    const std::optional<TZiehung> eingabe = gesetzt(m_ports.ziehungsEingabe).zeigen(R, m_regeln.SternMax());
    if (eingabe) {
        TZiehung N = R; // Spiel77 and Super6 stay as they were
        N.Datum = TDatum::runden(eingabe->Datum);
        std::array<quint8, 5> zahlen{};
        for (int i = 1; i <= 5; ++i)
            zahlen[static_cast<size_t>(i - 1)] = eingabe->Zahlen[i];
        std::sort(zahlen.begin(), zahlen.end());
        for (int i = 1; i <= 5; ++i)
            N.Zahlen[i] = zahlen[static_cast<size_t>(i - 1)];
        N.Zahlen[6] = 0;
        N.Zahlen[7] = eingabe->Zahlen[7];
        N.Zahlen[8] = eingabe->Zahlen[8];

        // Taken after the dialog, never while it is open; the file is read again under it, as
        // another process may have written it meanwhile.
        TProzessSperre sperre(historie);
        historie.verwerfen();
        historie.unbeschaedigtPruefen();
        const QVector<TZiehung> jetzt = historie.ziehungen();
        const bool spaeterAlsAlle =
            std::all_of(jetzt.cbegin(), jetzt.cend(), [&N](const TZiehung& z) { return N.Datum > z.Datum; });
        if (spaeterAlsAlle) {
            historie.datei().anhaengen({N});
        } else {
            // Written as a whole and swapped in at once: a failure leaves the old history intact.
            QVector<TZiehung> neu;
            neu.reserve(jetzt.size() + 1);
            bool geschrieben = false;
            for (const TZiehung& z : jetzt) {
                if (!geschrieben && z.Datum >= N.Datum) {
                    neu.append(N);
                    geschrieben = true;
                }
                if (z.Datum != N.Datum)
                    neu.append(z);
            }
            if (!geschrieben)
                neu.append(N);
            historie.datei().neuSchreiben(neu);
        }
        historie.verwerfen();
    }
    m_optionen.setDateTimePicker(TDatumsfeld::Enddatum, f.aktDatum);
    m_pruefung.SpeedButton5Click();
}

void TZiehungsNavigation::BitBtn4Click()
{
    {
        TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
        THistorie& historie = m_quelle.historie();
        const double datum = m_felder.Datum1;
        TProzessSperre sperre(historie); // from the read to the write
        historie.verwerfen();
        // A rewrite from the sound records alone would drop the damaged ones unseen.
        historie.unbeschaedigtPruefen();
        QVector<TZiehung> rest = historie.ziehungen();
        rest.removeIf([datum](const TZiehung& z) { return z.Datum == datum; });
        // Written as a whole and swapped in at once: a failure leaves the old history intact.
        historie.datei().neuSchreiben(rest);
        historie.verwerfen();
    }
    m_pruefung.SpeedButton5Click();
}
