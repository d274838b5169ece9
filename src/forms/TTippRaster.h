#pragma once

#include "sheet/TTippSchein.h"

#include <QWidget>

#include <optional>
#include <utility>

#include <array>

class TKern;
class TKlickLabel;
class QLabel;
class QLineEdit;
class QToolButton;

// The twelve tip rows as one compact grid, bound both ways to TTippSchein: caption
// (red = locked), five number cells, the row's edit button, two star cells under their
// star pictures, hit label and cross-sum label.
class TTippRaster : public QWidget
{
    Q_OBJECT

public:
    TTippRaster(TKern& kern, QWidget* eltern);

    QLineEdit* zelle(int r, int spalte) const { return m_zellen.at(r - 1).at(spalte); }
    QToolButton* editKnopf(int r) const { return m_editKnoepfe.at(r - 1); }

Q_SIGNALS:
    // The user left cell `spalte` of row r (object name `zelle`), which held `vorher` when
    // the user entered it; `offeneReihe` is r when the focus went to another cell of the same
    // row, else 0. The sheet check's exit handler hangs here.
    void Edit1Exit(const QString& zelle, int r, int spalte, int offeneReihe, const QString& vorher);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zelleGetippt(int r, int spalte, const QString& text);
    void zelleZeigen(int r, int spalte);
    void reiheZeigen(int r);
    // Row and column of a cell of the grid, nothing for any other object.
    std::optional<std::pair<int, int>> position(const QObject* objekt) const;

    TTippSchein& m_schein;
    std::array<std::array<QLineEdit*, TTipp::Zellen>, TTippSchein::Reihen> m_zellen{};
    std::array<TKlickLabel*, TTippSchein::Reihen> m_captions{};
    std::array<QToolButton*, TTippSchein::Reihen> m_editKnoepfe{};
    std::array<QLabel*, TTippSchein::Reihen> m_treffer{};
    std::array<QLabel*, TTippSchein::Reihen> m_quersummen{};
    QString m_vorher; // the text of the cell the user entered last
};
