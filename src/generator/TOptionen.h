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
