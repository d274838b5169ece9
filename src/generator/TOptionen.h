#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

// An up-down control: its position always lies within its current range.
struct TAufAb
{
    int min = 0;
    int max = 100;
    int position = 0;
};

// The check boxes of the calculation options. Each value is the control's number: the window
// names the box "CheckBox" with it, and the settings store its state under that number.
enum class TSchalter {
    HaeufigePaare = 1,               // prefer the numbers of frequent consecutive pairs
    HaeufigeZahlen = 2,              // prefer the most often drawn numbers (band: AnteilHaeufige)
    MaxUebereinstimmung = 3,         // a new row shares at most so many numbers with some earlier row
    LetzteZiehung = 4,               // limit the numbers a row shares with the last draw
    VorletzteZiehung = 5,            // the same for the second-last draw
    HaeufigeDreier = 6,              // prefer the numbers of frequent runs of three
    HaeufigeVierer = 7,              // prefer the numbers of frequent runs of four
    PaarErzwingen = 8,               // every row holds two consecutive numbers; dropped half-way
    KeinDatenbankTreffer = 9,        // no n hits with any draw of the statistics window
    UeberfaelligeZahlen = 10,        // prefer the most overdue numbers (band: AnteilUeberfaellige)
    SeltenePaare = 11,               // prefer the numbers of rare consecutive pairs
    SelteneDreier = 12,              // prefer the numbers of rare runs of three
    SelteneVierer = 13,              // prefer the numbers of rare runs of four
    SelteneZahlen = 14,              // prefer the least often drawn numbers (band: AnteilSeltene)
    NurBevorzugte = 15,              // the pool holds only the preferred numbers, not 1-50 once more
    ErsterSternOhneLetzte = 16,      // the first star was not drawn in the last k draws
    ZweiterSternOhneLetzte = 17,     // the same for the second star
    KeineDreierfolge = 18,           // no row holds three consecutive numbers
    Nachbarzahlen = 19,              // prefer the neighbours of the last draw's numbers
    Kontrollliste = 20,              // show the pool for editing before the rows are drawn
    Linkseite = 21,                  // hidden, carried only; stored as "Browser"
    MindestPrimzahlen = 22,          // every row holds at least so many primes
    VorvorletzteZiehung = 23,        // the same as LetzteZiehung for the third-last draw
    MinUebereinstimmung = 24,        // a new row shares at least so many numbers with some earlier row
    MindestGerade = 25,              // every row holds at least so many even numbers
    MindestUngerade = 26,            // every row holds at least so many odd numbers
    JederMitJedem = 27,              // both overlap limits hold for every pair of rows
    KeinTrefferLetzteZiehungen = 28, // no n hits with any of the recent draws
    OhneMonatszahlen = 29,           // remove 1-12 from the pool
    DatumszahlenSeltener = 30,       // each of 1-31 loses one pool entry
    SterneAlsTreffer = 31,           // stars count as hits in the comparisons with past draws
};

// The up-down counters of the calculation options, numbered like TSchalter.
enum class TZaehler {
    QuersummeVon = 1,            // lowest cross sum of a row
    QuersummeBis = 2,            // highest cross sum of a row
    MaxUebereinstimmung = 3,     // limit of TSchalter::MaxUebereinstimmung
    LetzteZiehung = 4,           // limit with the last draw; 0 takes its numbers out of the pool
    VorletzteZiehung = 5,        // the same for the second-last draw
    DatenbankTreffer = 6,        // n of TSchalter::KeinDatenbankTreffer
    Laufbudget = 7,              // attempts of a calculation, in thousands
    Tippanzahl = 8,              // rows to compute and to hand over
    MinUebereinstimmung = 9,     // requirement of TSchalter::MinUebereinstimmung
    MindestPrimzahlen = 10,      // minimum of TSchalter::MindestPrimzahlen
    VorvorletzteZiehung = 11,    // the same as LetzteZiehung for the third-last draw
    AnteilHaeufige = 12,         // percent band of TSchalter::HaeufigeZahlen
    AnteilUeberfaellige = 13,    // percent band of TSchalter::UeberfaelligeZahlen
    AnteilSeltene = 14,          // percent band of TSchalter::SelteneZahlen
    MindestGerade = 15,          // minimum of TSchalter::MindestGerade
    MindestUngerade = 16,        // minimum of TSchalter::MindestUngerade
    TrefferLetzteZiehungen = 17, // n of TSchalter::KeinTrefferLetzteZiehungen
    AnzahlLetzteZiehungen = 18,  // the recent draws: those of the last 14 x m days
    ErsterSternZiehungen = 19,   // k of TSchalter::ErsterSternOhneLetzte
    ZweiterSternZiehungen = 20,  // k of TSchalter::ZweiterSternOhneLetzte
};

// The two star groups ("RadioGroup1", "RadioGroup2"): item 0 random, 1 the star drawn least
// often, 2 the star overdue longest.
enum class TSternOption {
    ErsterStern = 1,
    ZweiterStern = 2,
};

// The two date pickers, numbered as in the window and the settings ("DateTimePicker2").
enum class TDatumsfeld {
    Enddatum = 1,        // end of every window of draws; the calculation's last draw
    Statistikbeginn = 2, // start of the statistics window and of the database test
};

// The option controls of the main window as the calculation reads them: check boxes,
// up-down positions with their current ranges, the star radio groups, the two date
// pickers and the text fields of the internet page. Operations read a value at the
// moment they need it, so a change during a run takes effect at once; the windows
// follow through the change signals.
class TOptionen : public QObject
{
    Q_OBJECT

public:
    static constexpr int CheckBoxAnzahl = 31;
    static constexpr int UpDownAnzahl = 20;
    static constexpr int RadioGroupAnzahl = 2;

    TOptionen();

    // The core addresses the options by name; the numbered forms below serve the window
    // binding and the settings, which address every control by its number.
    bool CheckBox(TSchalter s) const { return CheckBox(nummer(s)); }
    void setCheckBox(TSchalter s, bool an) { setCheckBox(nummer(s), an); }
    int UpDown(TZaehler z) const { return UpDown(nummer(z)); }
    const TAufAb& aufAb(TZaehler z) const { return aufAb(nummer(z)); }
    void setUpDown(TZaehler z, int position) { setUpDown(nummer(z), position); }
    void setUpDownMin(TZaehler z, int min) { setUpDownMin(nummer(z), min); }
    void setUpDownMax(TZaehler z, int max) { setUpDownMax(nummer(z), max); }
    int RadioGroup(TSternOption g) const { return RadioGroup(nummer(g)); }
    void setRadioGroup(TSternOption g, int item) { setRadioGroup(nummer(g), item); }
    double DateTimePicker(TDatumsfeld d) const { return DateTimePicker(nummer(d)); }
    bool setDateTimePicker(TDatumsfeld d, double tage) { return setDateTimePicker(nummer(d), tage); }
    double DateTimePickerMin(TDatumsfeld d) const { return DateTimePickerMin(nummer(d)); }

    static constexpr int nummer(TSchalter s) { return static_cast<int>(s); }
    static constexpr int nummer(TZaehler z) { return static_cast<int>(z); }
    static constexpr int nummer(TSternOption g) { return static_cast<int>(g); }
    static constexpr int nummer(TDatumsfeld d) { return static_cast<int>(d); }

    bool CheckBox(int n) const { return m_checkBox.at(index(n, CheckBoxAnzahl)); }
    void setCheckBox(int n, bool an);

    int UpDown(int n) const { return m_upDown.at(index(n, UpDownAnzahl)).position; }
    const TAufAb& aufAb(int n) const { return m_upDown.at(index(n, UpDownAnzahl)); }
    // The position is clamped to the range, as the control does.
    void setUpDown(int n, int position);
    void setUpDownMin(int n, int min);
    void setUpDownMax(int n, int max);
    // The edit field attached to an up-down ("Edit85" for UpDown12).
    static QString editName(int upDown);

    int RadioGroup(int n) const { return m_radio.at(index(n, RadioGroupAnzahl)); }
    // Clamped to the items, as the control does.
    void setRadioGroup(int n, int item);
    // Both star groups carry the same items.
    const QStringList& radioItems() const { return m_radioItems; }
    void setRadioItems(const QStringList& items);

    // Day counts; the pickers refuse dates before their minimum (returns false then).
    double DateTimePicker(int n) const { return m_datum.at(index(n, 2)); }
    bool setDateTimePicker(int n, double tage);
    double DateTimePickerMin(int n) const { return m_datumMin.at(index(n, 2)); }

    // The plain text fields kept with the options: ProxyHostEdit, ProxyPortEdit, URLEdit,
    // Edit81, Edit82, cmbMethod, and the hosts of the services, empty until the user sets
    // them: HostEdit (draws, over https), HostEdit2 (draws, fallback over http),
    // WarenkorbHostEdit (basket), ScriptHostEdit (click scripts).
    QString text(const QString& name) const { return m_texte.value(name); }
    void setText(const QString& name, const QString& text);
    static QStringList textNamen();

    // The coupled ranges: the minimum overlap never exceeds the maximum overlap, and the
    // even and odd minimums never add up to more than 6.
    void UpDown3MouseDown();
    void UpDown9MouseUp();
    void UpDown15MouseDown();
    void UpDown16MouseDown();

Q_SIGNALS:
    void checkBoxGeaendert(int n);
    void upDownGeaendert(int n);
    void radioGeaendert(int n);
    void radioItemsGeaendert();
    void datumGeaendert(int n);
    void textGeaendert(const QString& name);

private:
    static qsizetype index(int n, int anzahl)
    {
        Q_ASSERT(n >= 1 && n <= anzahl);
        return n - 1;
    }

    QList<bool> m_checkBox;
    QList<TAufAb> m_upDown;
    QList<int> m_radio;
    QStringList m_radioItems;
    QList<double> m_datum;
    QList<double> m_datumMin;
    QHash<QString, QString> m_texte;
};
