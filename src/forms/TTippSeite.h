#pragma once

#include <QWidget>

class TKern;
class TTippRaster;

// The tip page "Tipp-Übersicht": the current draw with its arrows, the twelve tip rows, the
// buttons under the sheet, the bottom panel with tip count and calculation, and the two
// banners at the edges.
class TTippSeite : public QWidget
{
    Q_OBJECT

public:
    TTippSeite(TKern& kern, QWidget* eltern);

    TTippRaster* raster() const { return m_raster; }

Q_SIGNALS:
    // The user left a cell of the sheet (see TTippRaster::Edit1Exit).
    void Edit1Exit(const QString& zelle, int r, int spalte, int offeneReihe, const QString& vorher);

private:
    QWidget* kopfzeile();
    QWidget* knopfzeile();
    QWidget* fusszeile();
    QWidget* banner(const QString& panelName, const QString& labelName, const QString& text);

    TKern& m_kern;
    TTippRaster* m_raster = nullptr;
};
