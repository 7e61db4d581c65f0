// The gauge's layout: its outline, bar, blocks and percentage text from numbers alone, so that
// painting follows it and tests can read it.
#ifndef HVCTRL32_GAUGE_H
#define HVCTRL32_GAUGE_H

#include <windows.h>

typedef struct GaugeLayout {
    RECT frame;  // the outline; right and bottom exclusive
    RECT bar;    // where the blocks go
    RECT text;   // the percentage, when shown
    RECT clear;  // painted in the background colour first: from the bar to the text
    BOOL showPercent;
    BOOL textCut;  // wider than the whole client: drawn from the left, only its end is cut
    // Blocks of blockWidth columns every blockStep from the bar's left + 2; every one that
    // begins inside the bar is painted, the last cut at the bar's right edge, and the first
    // filledCount of them are filled.
    int blockWidth;
    int blockStep;
    int blockCount;
    int filledCount;
} GaugeLayout;

// The layout of a gauge whose client area is width x height and whose height word (the bottom
// of the outline) is `outlineBottom`, at `percent` (0 to 100), with or without the percentage,
// whose text measures `textWidth` columns.
void GaugeLayoutFor(int width, int height, int outlineBottom, BOOL showPercent, int textWidth,
                    int percent, GaugeLayout *layout);

// Block `index` (0 to blockCount - 1) of the layout.
void GaugeBlockRect(const GaugeLayout *layout, int index, RECT *block);

#endif
