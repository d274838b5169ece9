#include "base/TMeldungen.h"

using namespace Qt::StringLiterals;

TMeldungen::TMeldungen() : m_zeilen(deutsch()) {}

QString TMeldungen::Meldung(int n) const
{
    return n >= 0 && n < m_zeilen.size() ? m_zeilen.at(n) : QString();
}

void TMeldungen::ersetzen(QStringList zeilen)
{
    m_zeilen = std::move(zeilen);
    Q_EMIT geaendert();
}

QStringList TMeldungen::deutsch()
{
    // Blanks at either end belong to the texts: callers join texts and values without adding any.
    return {
        QString(),                                                                           // 0
        QString(),                                                                           // 1
        u"Keine Gewähr für die Richtigkeit der Zahlen!"_s,                                   // 2
        u"Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem "_s,                // 3
        u" aus dem Internet neu aufbauen??"_s,                                               // 4
        u"Ziehungsdaten löschen?"_s,                                                         // 5
        u"Zahlenverteilung"_s,                                                               // 6
        u"Ziehungen : "_s,                                                                   // 7
        u"Quersumme: "_s,                                                                    // 8
        u"Wie oft wurden die einzelnen Sternenzahlen gezogen?"_s,                            // 9
        u"Bei wievielen Zahlen Übereinstimmung stoppen?"_s,                                  // 10
        u"Tipp-Test"_s,                                                                      // 11
        u"Ein Treffer am  "_s,                                                               // 12
        u" gefunden. Weiter?"_s,                                                             // 13
        u"Ziehung gefunden"_s,                                                               // 14
        u"Paare gefunden :  "_s,                                                             // 15
        u"Dreier gefunden :  "_s,                                                            // 16
        u"Lesen Sie zuerst die Daten der Ziehungen ein"_s,                                   // 17
        u"Quersummenverteilung"_s,                                                           // 18
        u"Vierer gefunden :  "_s,                                                            // 19
        u"Stoppen"_s,                                                                        // 20
        u"Berechnung der Paarbildung"_s,                                                     // 21
        u"Berechnung der Dreiergruppenbildung"_s,                                            // 22
        u"Berechnung der Vierergruppenbildung"_s,                                            // 23
        u"Berechnung der Zahlenverteilung"_s,                                                // 24
        u"Berechnung der aussehenden Zahlen"_s,                                              // 25
        u"Berechnung der Nachbarzahlen der letzten Ziehung"_s,                               // 26
        u"Beginn der Tippberechnung"_s,                                                      // 27
        u"Tipp"_s,                                                                           // 28
        u"Ändern Sie die Parameter um 12 Tipps zu berechnen"_s,                              // 29
        u"Tipps wurden neu berechnet"_s,                                                     // 30
        QString(),                                                                           // 31
        u"Zandvorms Lotto-Tipp für "_s,                                                      // 32
        u"Sterne"_s,                                                                         // 33
        u"Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"_s, // 34
        u"Ihre Glückszahl (1-99999999)?"_s,                                                  // 35
        u"Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"_s,                        // 36
        u"Glückszahl"_s,                                                                     // 37
        u"gesetzt"_s,                                                                        // 38
        u"Zahlenverteilung des Tipps"_s,                                                     // 39
        u"Soll die Analyse der Einstellungen jetzt ab dem "_s,                               // 40
        u"durchgeführt werden?"_s,                                                           // 41
        u"aktuellen Tipps werden dabei gelöscht?"_s,                                         // 42
        u"Aktuelle Einstellung brachten"_s,                                                  // 43
        u"Anzahl ohne Sterne"_s,                                                             // 44
        u"Reihen"_s,                                                                         // 45
        u"Fehler bei Eingabe der Zufallszahl"_s,                                             // 46
        QString(),                                                                           // 47
        QString(),                                                                           // 48
        QString(),                                                                           // 49
        u"Zahlen für Berechnung wählen"_s,                                                   // 50
        u"Tipp bearbeiten"_s,                                                                // 51
        u"Zufall"_s,                                                                         // 52
        u"Stopp"_s,                                                                          // 53
        u"Welche Sternenzahl wurde am längsten nicht gezogen?"_s,                            // 54
        u"Soll die Analyse der Datenbank jetzt ab dem"_s,                                    // 55
        u"durchgeführt werden?"_s,                                                           // 56
        u"aktuellen Tipps werden dabei gelöscht?"_s,                                         // 57
        u"Bei wievielen Zahlen Übereinstimmung stoppen?"_s,                                  // 58
        u"Ziehungsergebnis vergleichen"_s,                                                   // 59
        u"Ein Treffer gefunden am"_s,                                                        // 60
        u"Weiter?"_s,                                                                        // 61
        u"Ziehung gefunden"_s,                                                               // 62
        u"Treffer von Ziehungen in der Datenbank"_s,                                         // 63
        u"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"_s,                        // 64
        // Texts of the draw exchange with CSV files.
        u"Ziehungen importieren…"_s,                                              // 65
        u"Ziehungen exportieren…"_s,                                              // 66
        u"CSV-Datei|*.csv"_s,                                                     // 67
        u"%1 Ziehungen hinzugefügt, %2 ersetzt, %3 unverändert, %4 abgelehnt."_s, // 68
        u"Zeile %1: %2"_s,                                                        // 69
        u"kein Ziehungstag"_s,                                                    // 70
        u"Zahl außerhalb von 1 bis 50"_s,                                         // 71
        u"Stern außerhalb von 1 bis %1"_s,                                        // 72
        u"Zahlen nicht verschieden"_s,                                            // 73
        u"Sterne nicht verschieden"_s,                                            // 74
        u"Datum nicht lesbar"_s,                                                  // 75
        u"falsche Anzahl von Feldern"_s,                                          // 76
        u"Datum in der Datei doppelt"_s,                                          // 77
        u"%1 Ziehungen exportiert."_s,                                            // 78
        u"Die Kopfzeile nennt nicht alle Spalten date, n1-n5, s1, s2."_s,         // 79
        // Texts of the tip calculation.
        u"Keine Zahl für die Tipps übrig: ändern Sie die Parameter"_s,                           // 80
        u"Weniger als fünf verschiedene Zahlen für die Tipps übrig: ändern Sie die Parameter"_s, // 81
        u"'%1' ist keine gültige ganze Zahl"_s,                                                  // 82
        u"Die Gewichte ergeben mehr als %1 Einträge in der Zahlenliste"_s,                       // 83
        QString(),                                                                               // 84
        // Texts of the internet update.
        u"Kein Server für die Ziehungsdaten eingestellt (Internet-Optionen)"_s,   // 85
        u"Die Ziehungsdaten werden gerade aktualisiert, bitte warten."_s,         // 86
        u"Der Proxy-Port „%1“ ist keine ganze Zahl von 0 bis 65535."_s,           // 87
        u"Antwort des Ziehungsdienstes nicht lesbar, nichts davon gespeichert"_s, // 88
        QString(),                                                                // 89
        // Texts of the history search and the historical analyses.
        u"Runde %1/%2"_s,                                                  // 90
        u"Analyse nach %1 von %2 Runden gestoppt"_s,                       // 91
        u"Wie oft erreichte jede Tippreihe die Schwelle? (0 = Reihe 1)"_s, // 92
        QString(),                                                         // 93
        QString(),                                                         // 94
        QString(),                                                         // 95
        QString(),                                                         // 96
        QString(),                                                         // 97
        QString(),                                                         // 98
        QString(),                                                         // 99
        // Texts of the hand-overs to the basket page, the web links and the web automat.
        u"Kein gültiger Server für den Warenkorb eingestellt (Internet-Optionen); nichts gesendet."_s, // 100
        u"Kein gültiger Server für die Click-Scripts eingestellt (Internet-Optionen)."_s,              // 101
        u"Keine gültige http- oder https-Adresse, sie wird nicht geöffnet: "_s,                        // 102
        u"Die Adresse des Warenkorbs ist länger als 2048 Zeichen und wird nicht geöffnet."_s,          // 103
        u"TEXT1/TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar. Bitte erneut eingeben."_s,     // 104
        QString(),                                                                                     // 105
        QString(),                                                                                     // 106
        QString(),                                                                                     // 107
        QString(),                                                                                     // 108
        QString(),                                                                                     // 109
        // Texts of the windows that are no captions of controls.
        u"Diagramm als Bild speichern"_s, // 110
        u"PNG-Bild|*.png"_s,              // 111
        u"kein Proxy"_s,                  // 112
        u"nicht eingestellt"_s,           // 113
        QString(),                        // 114
        QString(),                        // 115
        QString(),                        // 116
        QString(),                        // 117
        QString(),                        // 118
        QString(),                        // 119
        // Texts of a damaged start.
        u"Die Einstellungen sind nicht lesbar (%1). Es gelten die Vorgaben; die Datei wird beim Beenden nicht überschrieben."_s, // 120
        u"%1 Einträge der Einstellungsdatei sind beschädigt und werden übergangen. Beim Beenden bleibt die alte Datei mit der Endung .beschaedigt erhalten."_s, // 121
        u"Die Ziehungsdaten endeten mit einem unvollständigen Eintrag (%1 Bytes); er wurde entfernt."_s, // 122
        QString(),                                                                                       // 123
        QString(),                                                                                       // 124
        QString(),                                                                                       // 125
        QString(),                                                                                       // 126
        QString(),                                                                                       // 127
        QString(),                                                                                       // 128
        QString(),                                                                                       // 129
        // Texts of the first start, of a calculation without draws and of the import from an address.
        u"Willkommen! Die Ziehungsdaten wurden aus den mitgelieferten Ziehungen angelegt: %1 Ziehungen, die letzte vom %2. Neuere Ziehungen holen Sie mit „Ziehungen importieren…“ auf der Seite „Datenbank“ aus einer CSV-Datei oder von einer Internetadresse, oder mit einem Server für die Ziehungsdaten auf der Seite „Internet-Optionen“."_s, // 130
        u"Die mitgelieferten Ziehungen sind nicht lesbar (%1); das Programm startet ohne Ziehungsdaten. Lesen Sie Ziehungen mit „Ziehungen importieren…“ auf der Seite „Datenbank“ ein."_s, // 131
        u"%1: keine gültige Ziehung"_s, // 132
        u"Es sind keine Ziehungen gespeichert: lesen Sie zuerst Ziehungen ein („Ziehungen importieren…“ auf der Seite „Datenbank“), dann lassen sich Tipps berechnen."_s, // 133
        u"Zwischen dem %1 und dem %2 liegt keine Ziehung: stellen Sie auf der Seite „Diagramm“ einen früheren Anfangstag ein, dann lassen sich Tipps berechnen."_s, // 134
        u"Internetadresse der CSV-Datei (http:// oder https://):"_s, // 135
        u"%1 konnte nicht geladen werden: %2"_s,                     // 136
        u"%1 ist größer als %2 MB und wird nicht geladen."_s,        // 137
        u"Keine gültige http- oder https-Adresse: %1"_s,             // 138
        QString(),                                                   // 139
        // Texts of the tip sheet and of what it shows.
        u"%1 steht schon im %2. Tipp: jede Zahl und jeder Stern darf in einer Reihe nur einmal vorkommen."_s, // 140
        u"Geschrieben nach %1; kein Programm hat die Datei geöffnet."_s,                                      // 141
        u"Im %1. Tipp ist die %2. Zahl leer: füllen Sie sie aus oder leeren Sie die Reihe."_s,                // 142
        u"Im %1. Tipp ist der %2. Stern leer: füllen Sie ihn aus oder leeren Sie die Reihe."_s,               // 143
        u"Der Vex-Automat (%1) wurde nicht gefunden. Er wird in dem Ordner gesucht, den der Wert „Path“ unter %2 nennt, und hier: %3"_s, // 144
        u"Feld %1 ist keine Zahl: „%2“"_s, // 145
        // Texts of the prize classes, their odds and the winnings.
        u"Rang %1"_s,                                                                                // 146
        u"Jackpot"_s,                                                                                // 147
        u"Gewinnklasse %3 (Rang %1 von %2): Gewinnchance 1 zu %4, Wahrscheinlichkeit genau %5/%6"_s, // 148
        u"%1 Gewinne: %2"_s,                                                                         // 149
        u"1 Gewinn: %1"_s,                                                                           // 150
        u"Gewinnklassen und Gewinne (Quoten der britischen Lotterie in GBP)"_s,                      // 151
        u"%1: %2-mal"_s,                                                                             // 152
        u"Gewonnen: %1 mit %2 gespielten Reihen zu je %3; Einsatz %4, Bilanz %5"_s,                  // 153
        u"Ohne Betrag in der Quotentabelle: %1 Jackpot-Treffer und %2 weitere Gewinne"_s,            // 154
        u"%1 Gewinne, gewonnen %2 bei einem Einsatz von %3"_s,                                       // 155
        // Texts of the import of a prize table.
        u"Gewinnquoten importieren…"_s,                                                      // 156
        u"%1 Ziehungen mit Quoten hinzugefügt, %2 ersetzt, %3 unverändert, %4 abgelehnt."_s, // 157
        u"Betrag nicht lesbar"_s,                                                            // 158
        u"Die Kopfzeile nennt nicht alle Spalten date, 5+2, 5+1, 5, 4+2, 4+1, 4, 3+2, 3+1, 2+2, 3, 1+2, 2+1, 2; es wurde nichts übernommen."_s, // 159
        // Texts of the export's target and of the history shared by several programs.
        u"%1 ist keine gewöhnliche Datei; exportiert wird nur in eine neue oder eine gewöhnliche Datei."_s, // 160
        u"%1 ist eine Datei des Programms und wird nicht überschrieben; wählen Sie für den Export eine andere Datei."_s, // 161
        u"Die Ziehungsdaten sind gerade belegt (%1); versuchen Sie es gleich noch einmal."_s, // 162
        // Texts of a damaged history and its repair.
        u"%1 von %2 Einträgen in %3 sind beschädigt: %4."_s, // 163
        u"Eintrag %1 (%2)"_s,                                // 164
        u"Datum ist keine Zahl"_s,                           // 165
        u"Datum vor der ersten Ziehung am 13.02.2004"_s,     // 166
        u"Datum nach dem heutigen Tag"_s,                    // 167
        u"nicht in der Reihenfolge der Daten"_s,             // 168
        u"und %1 weitere"_s,                                 // 169
        u"Beschädigte Einträge werden bei Statistik, Berechnung, Prüfung, Suche und Analyse übergangen, Einträge außer der Reihe an ihrem Platz gelesen. Jetzt reparieren? Die alte Datei bleibt als %1 erhalten."_s, // 170
        u"Die Ziehungsdaten wurden repariert: %1 Ziehungen behalten, %2 beschädigte oder doppelte Einträge entfernt. Die alte Datei ist als %3 erhalten."_s, // 171
        u"Bis zur Reparatur werden keine Ziehungen hinzugefügt, geändert oder gelöscht: das Programm bietet sie beim nächsten Start an, oder „eurovek-cli repair“."_s, // 172
        u"Die Ziehungsdaten sind unbeschädigt; es gibt nichts zu reparieren."_s, // 173
        // Why a request of the internet update or import failed.
        u"Zeitüberschreitung: keine vollständige Antwort nach %1 s"_s,                             // 174
        u"Zu viele Umleitungen (mehr als %1)"_s,                                                   // 175
        u"Der Umleitung nach %1 wird nicht gefolgt (nur http und https, nie von https zu http)"_s, // 176
        u"Das Zertifikat des Servers wurde abgelehnt: %1"_s,                                       // 177
        u"Die Antwort ist größer als %1 KB und wurde abgebrochen"_s,                               // 178
        u"Die Ziehungsdaten enden mit einem unvollständigen Eintrag (%1 Bytes); die Datei ist schreibgeschützt, darum bleibt er stehen. Gelesen werden nur die vollständigen Einträge."_s, // 179
        // Texts of a Home that moved away from the program's folder, and of settings only read.
        u"Der Programmordner %1 wird nicht mehr beschrieben; Ihre Dateien von dort wurden in den Datenordner %2 kopiert: %3. Dort werden sie ab jetzt gespeichert; die Dateien im Programmordner bleiben unverändert."_s, // 180
        u"%1 Einträge der Einstellungsdatei sind beschädigt und werden übergangen. Die Datei wird hier nur gelesen und bleibt unverändert."_s, // 181
        // Texts of the randomness report of the history and of the value of a row.
        u"Zufälligkeit der Ziehungen vom %1 bis %2: %3 Ziehungen, %4 Prüfungen"_s,                      // 182
        u"Häufigkeit der Hauptzahlen"_s,                                                                // 183
        u"Häufigkeit der Sterne 1 bis %1 (Ziehungen vom %2 bis %3)"_s,                                  // 184
        u"Häufigkeit der Paare von Hauptzahlen"_s,                                                      // 185
        u"Hauptzahlen, die aus der vorigen Ziehung wiederkehren"_s,                                     // 186
        u"Abstände zwischen zwei Erscheinen einer Hauptzahl"_s,                                         // 187
        u"%1 Ziehungen, Chi-Quadrat %2 bei %3 Freiheitsgraden, p = %4, korrigiert %5"_s,                // 188
        u"%1 Ziehungen, Chi-Quadrat %2, verglichen mit %3·χ²(%4) + %5·χ²(%6), p = %7, korrigiert %8"_s, // 189
        u"; p aus %1 mit festem Startwert simulierten Ziehungsreihen"_s,                                // 190
        u"Urteil: mit reinem Zufall vereinbar."_s,                                                      // 191
        u"Urteil: für sich allein ungewöhnlich, nach Berücksichtigung aller %1 Prüfungen aber mit reinem Zufall vereinbar."_s, // 192
        u"Urteil: weicht stärker von reinem Zufall ab, als bei %1 Prüfungen durch Zufall zu erwarten ist."_s, // 193
        u"Urteil: zu wenige Ziehungen im Zeitraum für diese Prüfung."_s,                                      // 194
        u"Keine Zahl wird „fällig“. So oft kam eine Hauptzahl in der nächsten Ziehung, nachdem sie so viele Ziehungen gefehlt hatte (reiner Zufall: 10 %):"_s, // 195
        u"%1 Ziehungen gefehlt: danach %2 von %3 Mal gezogen, %4 %"_s,                       // 196
        u"Im gewählten Zeitraum liegt keine Ziehung."_s,                                     // 197
        u"Hauptzahlen: beobachtete Häufigkeit (Balken) und erwartete (Linie, %1 je Zahl)"_s, // 198
        u"Von %1 bekommen Sie im Mittel %2 zurück (%3 % des Preises)."_s,                    // 199
        u"Jackpot %1: %2 je Reihe, bei %3 verkauften Reihen (Chance auf mindestens einen Jackpotgewinner: %4 %)"_s, // 200
        u"Klassen 2 bis 13 zusammen: %1 je Reihe"_s,                                          // 201
        u"%1: Chance 1 zu %2, %3 % des Gewinnfonds, im Mittel %4 je Gewinner, %5 je Reihe"_s, // 202
        u"Das sind Mittelwerte über sehr viele Reihen; eine einzelne Reihe gewinnt mit einer Chance von 1 zu %1 überhaupt etwas."_s, // 203
        u"Die Zahl der verkauften Reihen ist geschätzt: 23,4 Millionen und %1 weitere je %2 Jackpot, nach dem Wachstum nicht gewonnener Jackpots von 2020 bis 2026 in der mitgelieferten britischen Gewinntabelle."_s, // 204
        u"Vereinigtes Königreich: Eine Reihe kostet £2,50; davon finanzieren 85p den UK Millionaire Maker, £1,65 sind der Einsatz für EuroMillions (Quelle: Spielregeln der britischen National Lottery)."_s, // 205
        u"Euroraum: Eine Reihe kostet 2,50 €; davon finanzieren 0,30 € die Zusatzverlosung des Landes (My Million, El Millón, M1lhão), 2,20 € sind der Einsatz für EuroMillions (Quelle: Spielregeln der teilnehmenden Lotterien)."_s, // 206
        u"Die Hälfte des Einsatzes bildet den Gewinnfonds. Davon gehen 50 % an den Jackpot, 40 % an die Klassen 2 bis 13 und 10 % an den Booster-Fonds (Gewinnstruktur der EuroMillions-Regeln seit dem 24. September 2016)."_s, // 207
        u"Bitte einen Jackpot größer als 0 eingeben."_s,                                 // 208
        u"Die Zahl der verkauften Reihen muss leer oder eine Zahl größer als 0 sein."_s, // 209
    };
}
