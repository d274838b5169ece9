#pragma once

#include <QString>

#include <array>

// Values the settings store carries for the dialogs TForm8 (print positions) and TForm5
// (print font): restored at start, written back at close, used by no operation.
struct TMitgefuehrt
{
    // The edits of TForm8 in the order the store reads them, with their form values.
    static constexpr int Form8Anzahl = 19;
    static constexpr std::array<int, Form8Anzahl> Form8Edits = {1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                                11, 12, 13, 15, 17, 19, 21, 23, 14};
    std::array<QString, Form8Anzahl> Form8Text = {QStringLiteral("14"),
                                                  QStringLiteral("14"),
                                                  QStringLiteral("3"),
                                                  QStringLiteral("0"),
                                                  QStringLiteral("258"),
                                                  QStringLiteral("162"),
                                                  QStringLiteral("258"),
                                                  QStringLiteral("204"),
                                                  QStringLiteral("258"),
                                                  QStringLiteral("285"),
                                                  QStringLiteral("325"),
                                                  QStringLiteral("258"),
                                                  QStringLiteral("216"),
                                                  QStringLiteral("545"),
                                                  QStringLiteral("216"),
                                                  QStringLiteral("449"),
                                                  QString(),
                                                  QString(),
                                                  QStringLiteral("schein.jpg")};
    // Value name of an edit of TForm8 in the store: "Edit14F8".
    static QString Form8Name(int i) { return QStringLiteral("Edit%1F8").arg(Form8Edits.at(size_t(i))); }

    int RadioF8 = 0; // selected item of TForm8's RadioGroup1

    // The print font of TForm5.
    quint8 DruckSchrift = 0;   // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    qint32 DruckFontColor = 0; // as the registry holds a colour: 0x00BBGGRR
    int DruckFontSize = 10;    // points
    QString DruckFontName = QStringLiteral("Arial");
};
