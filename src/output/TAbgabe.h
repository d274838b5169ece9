#pragma once

#include <QObject>
#include <QStringList>

// The values of the online hand-over form: the tip file, the portal choice, the draw-day
// flags and the filled click script. The hand-over to the web automat fills them; the
// form itself is never shown.
class TAbgabe : public QObject
{
    Q_OBJECT

public:
    QString dateiname; // full name of the tip file of this hand-over
    int Tipps = 0;     // the tip count; kept, not used by the hand-over
    QStringList RadioGroup1Items;
    int RadioGroup1 = -1;   // 1: "Click-Script"
    bool CheckBox1 = false; // permanent play, never set
    bool CheckBox2 = false; // Tuesday draw
    bool CheckBox3 = false; // Friday draw
    QStringList Memo1;      // working copy of the click script

    // Tells the form that the values changed.
    void melden() { Q_EMIT geaendert(); }

Q_SIGNALS:
    void geaendert();
};
