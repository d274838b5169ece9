#pragma once

#include <QLabel>

// A label that reacts to clicks: row captions, web links, the links of the option pages.
class TKlickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};
