#include "stats/TDiagramm.h"

void TDiagramm::markieren()
{
    if (m_schmutzig)
        return;
    m_schmutzig = true;
    Q_EMIT geaendert();
}

void TDiagramm::zuruecksetzen()
{
    setSeriesAktiv(true, false);
    leeren();
}

void TDiagramm::setSeriesAktiv(bool series2, bool series1)
{
    m_series2Aktiv = series2;
    m_series1Aktiv = series1;
    markieren();
}

void TDiagramm::leeren()
{
    m_punkte.clear();
    markieren();
}

void TDiagramm::hinzufuegen(double x, double y, TFarbe farbe)
{
    m_punkte.append({x, y, farbe});
    markieren();
}

void TDiagramm::setLinksAutomatisch()
{
    m_links.automatisch = true;
    markieren();
}

void TDiagramm::setLinksMinimum(double wert)
{
    m_links.automatisch = false;
    m_links.minimum = wert;
    markieren();
}

void TDiagramm::setLinksMaximum(double wert)
{
    m_links.automatisch = false;
    m_links.maximum = wert;
    markieren();
}

void TDiagramm::setUntenAutomatisch()
{
    m_untenAutomatisch = true;
    markieren();
}

void TDiagramm::setTitel(const QString& titel)
{
    m_titelSchreiben = nullptr;
    m_titel = titel;
    markieren();
}

void TDiagramm::setTitel(std::function<QString()> schreiben)
{
    m_titelSchreiben = std::move(schreiben);
    titelNeuSchreiben();
}

void TDiagramm::titelNeuSchreiben()
{
    if (!m_titelSchreiben)
        return;
    m_titel = m_titelSchreiben();
    markieren();
}

bool TDiagramm::primzahl(int zahl)
{
    switch (zahl) {
    case 2:
    case 3:
    case 5:
    case 7:
    case 11:
    case 13:
    case 17:
    case 19:
    case 23:
    case 29:
    case 31:
    case 37:
    case 41:
    case 43:
    case 47:
        return true;
    default:
        return false;
    }
}
