#pragma once

class IDialoge;
class QString;
class TGewinnanzeige;
class TMeldungen;
struct TOrte;
class TScheinpruefung;

// The import of a prize table from a CSV file (the import button's menu): the lines are
// merged by date into the player's own table in Home, which is then used instead of the
// shipped one; the report names every refused line.
namespace TQuotenImport {

void ImportQuoten1Click(IDialoge& dialoge, const TOrte& orte, const QString& home, const TMeldungen& meldungen,
                        TGewinnanzeige& gewinne, TScheinpruefung& pruefung);

} // namespace TQuotenImport
