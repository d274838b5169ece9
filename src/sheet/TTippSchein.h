#pragma once

#include "generator/TSpielregeln.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

// Background of a sheet cell: the window colour, or lime where the check found a hit.
enum class TZellFarbe { Fenster, Limette };

// One tip row: seven cell texts N1-N5, S1, S2, each empty or a number in plain decimal.
struct TTipp
{
    static constexpr int Zellen = 7;
    std::array<QString, Zellen> zellen;
    std::array<TZellFarbe, Zellen> farben{};
    bool Gesperrt = false;   // red caption: neither cleared nor recomputed
    QString trefferText;     // hit label
    bool trefferRot = false; // a winning row's hit label is red, else black
    QString quersumme;       // cross-sum label
};

// The twelve rows of the tip page. Every write of a cell passes through the cell
// validation, whoever makes it: numbers 1-50, stars 1..SternMax, anything else empties the cell.
class TTippSchein : public QObject
{
    Q_OBJECT

public:
    static constexpr int Reihen = 12;
    static constexpr int S1 = 5; // column of the first star
    static constexpr int S2 = 6; // column of the second star

    explicit TTippSchein(const TSpielregeln& regeln);

    // Rows 1-12, columns 0-6 (N1-N5, S1, S2).
    const TTipp& reihe(int r) const { return m_reihen.at(idx(r)); }
    const QString& zelle(int r, int spalte) const { return reihe(r).zellen.at(spalte); }
    void setZelle(int r, int spalte, const QString& text);
    TZellFarbe farbe(int r, int spalte) const { return reihe(r).farben.at(spalte); }
    void setFarbe(int r, int spalte, TZellFarbe farbe);

    bool Gesperrt(int r) const { return reihe(r).Gesperrt; }
    void setGesperrt(int r, bool gesperrt);
    void setTreffer(int r, const QString& text, bool rot);
    void setQuersumme(int r, const QString& text);

    // The other column of row r whose number (among N1-N5) or star (S1, S2) equals the one in
    // `spalte`; nothing when the cell is empty or its value is the only one of its kind.
    std::optional<int> wiederholt(int r, int spalte) const;

    // The cell validation: the text a cell holds after text was written into it.
    static QString geprueft(const QString& text, int obergrenze);
    int obergrenze(int spalte) const { return spalte >= S1 ? m_regeln.SternMax() : TSpielregeln::ZahlMax; }

    // Control names of the tip page, as the settings store and the row edit address them.
    static int editNummer(int r, int spalte); // Edit1 ... Edit104
    static std::optional<std::pair<int, int>> zelleVon(int editNummer);
    static QString zellName(int r, int spalte)
    {
        return QStringLiteral("Edit") + QString::number(editNummer(r, spalte));
    }
    static QString captionName(int r);   // Label28 ...
    static QString trefferName(int r);   // Label22 ...
    static QString quersummeName(int r); // Label36 ...
    static QString editKnopfName(int r); // Tipp1Edit ...

    // Clears every unlocked row: cells, colours, hit and cross-sum labels.
    void SpeedButton11Click();
    // Toggles the lock of a row (a click on its caption).
    void Label30Click(int r);

Q_SIGNALS:
    void zelleGeaendert(int r, int spalte);
    void reiheGeaendert(int r); // colours, lock, labels

private:
    static qsizetype idx(int r)
    {
        Q_ASSERT(r >= 1 && r <= Reihen);
        return r - 1;
    }

    const TSpielregeln& m_regeln;
    std::array<TTipp, Reihen> m_reihen;
};
