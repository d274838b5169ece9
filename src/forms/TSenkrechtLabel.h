#pragma once

#include "forms/TKlickLabel.h"

// A clickable label whose caption runs from bottom to top: the banners at the edges of
// the tip page.
class TSenkrechtLabel : public TKlickLabel
{
    Q_OBJECT

public:
    using TKlickLabel::TKlickLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
