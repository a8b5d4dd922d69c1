#pragma once

#include "widgets/FocusRing.h"

// List_buttons' rows: a sub-button's row, its selection too, is indented under its top button's.
class SubButtonRows : public FocusRingRows
{
public:
    // Pixels a sub-button's row stands in.
    static constexpr int Indent = 16;

    using FocusRingRows::FocusRingRows;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
