#include "forms/TRadioGruppe.h"

#include "generator/TOptionen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

TRadioGruppe::TRadioGruppe(TOptionen& optionen, int n, const QString& titel, QWidget* eltern)
    : QGroupBox(titel, eltern), m_optionen(optionen), m_n(n), m_raster(new QGridLayout(this)),
      m_gruppe(new QButtonGroup(this))
{
    setObjectName(u"RadioGroup"_s + QString::number(n));
    m_raster->setColumnStretch(0, 1);
    itemsZeigen();
    connect(m_gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an)
            m_optionen.setRadioGroup(m_n, id);
    });
    connect(&m_optionen, &TOptionen::radioGeaendert, this, [this](int geaendert) {
        if (geaendert == m_n)
            auswahlZeigen();
    });
    connect(&m_optionen, &TOptionen::radioItemsGeaendert, this, &TRadioGruppe::itemsZeigen);
}

void TRadioGruppe::daneben(int item, QWidget* widget)
{
    m_raster->addWidget(widget, item, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

void TRadioGruppe::itemsZeigen()
{
    const QStringList& items = m_optionen.radioItems();
    while (m_knoepfe.size() > items.size()) {
        QRadioButton* knopf = m_knoepfe.takeLast();
        m_gruppe->removeButton(knopf);
        delete knopf;
    }
    while (m_knoepfe.size() < items.size()) {
        auto* knopf = new QRadioButton(this);
        const int item = int(m_knoepfe.size());
        m_gruppe->addButton(knopf, item);
        m_raster->addWidget(knopf, item, 0);
        m_knoepfe.append(knopf);
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        m_knoepfe.at(i)->setText(items.at(i));
    auswahlZeigen();
}

void TRadioGruppe::auswahlZeigen()
{
    const int item = m_optionen.RadioGroup(m_n);
    const QSignalBlocker sperre(m_gruppe);
    // An exclusive group cannot uncheck its last button; a selection past the items
    // (the language left fewer lines) shows no button checked.
    m_gruppe->setExclusive(false);
    for (qsizetype i = 0; i < m_knoepfe.size(); ++i) {
        const QSignalBlocker knopfSperre(m_knoepfe.at(i));
        m_knoepfe.at(i)->setChecked(i == item);
    }
    m_gruppe->setExclusive(true);
}
