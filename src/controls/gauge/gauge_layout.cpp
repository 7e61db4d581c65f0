// Where the gauge puts its outline, bar, blocks and percentage.
#include <windows.h>

#include "controls/gauge/gauge.h"

#define GAUGE_TEXT_SPACE 30  // taken from the right of the outline and the bar for the text
#define GAUGE_TEXT_WIDTH 20
#define GAUGE_MARGIN     2  // between the client edge and the bar or the text
#define GAUGE_BLOCK_GAP  2

// Every block that begins inside the bar is painted, filled or empty: the first starts
// GAUGE_MARGIN into the bar, and a block is filled when it starts at or before the fill's end.
static void GaugeLayoutBlocks(int percent, GaugeLayout *layout)
{
    int barWidth = layout->bar.right - layout->bar.left;
    int fill = percent * barWidth / 100;
    layout->blockWidth = 2 * (layout->bar.bottom - layout->bar.top) / 3;
    layout->blockStep = layout->blockWidth + GAUGE_BLOCK_GAP;
    layout->blockCount = 0;
    layout->filledCount = 0;
    // A bar under two pixels high has no room for a block; its step would not even advance.
    if (layout->blockWidth <= 0)
        return;
    if (barWidth >= GAUGE_MARGIN)
        layout->blockCount = (barWidth - GAUGE_MARGIN) / layout->blockStep + 1;
    if (fill >= GAUGE_MARGIN)
        layout->filledCount = (fill - GAUGE_MARGIN) / layout->blockStep + 1;
    if (layout->filledCount > layout->blockCount)
        layout->filledCount = layout->blockCount;
}

void GaugeLayoutFor(int width, int height, int outlineBottom, BOOL showPercent, int textWidth,
                    int percent, GaugeLayout *layout)
{
    RECT client;
    SetRect(&client, 0, 0, width, height);
    layout->showPercent = showPercent;
    layout->textCut = FALSE;
    int textSpace = showPercent ? GAUGE_TEXT_SPACE : 0;
    // The outline's bottom is the height word; the bar and the text follow the client area.
    SetRect(&layout->frame, 0, 0, client.right - textSpace, outlineBottom);
    layout->bar = client;
    InflateRect(&layout->bar, -GAUGE_MARGIN, -GAUGE_MARGIN);
    layout->text = layout->bar;
    layout->text.left = layout->text.right - GAUGE_TEXT_WIDTH;
    layout->bar.right -= textSpace;
    // Cut to its 20 pixels, a wider text would show a wrong number ("00%" for 100%): its
    // rectangle grows to the left over the gap after the bar, and where even that is not
    // enough the outline and the bar end before it. A text wider than the whole client starts
    // at the left margin, so that the digits read and only the percent sign is lost. A gauge
    // too low for any text row keeps its layout.
    BOOL grown = showPercent && textWidth > GAUGE_TEXT_WIDTH &&
                 layout->text.bottom > layout->text.top;
    if (grown) {
        layout->text.left = layout->text.right - textWidth;
        if (layout->text.left < client.left + GAUGE_MARGIN) {
            layout->text.left = client.left + GAUGE_MARGIN;
            layout->textCut = TRUE;
        }
        if (layout->frame.right > layout->text.left) {
            layout->frame.right = layout->text.left;
            layout->bar.right = layout->frame.right - GAUGE_MARGIN;
        }
    }
    // The gauge's own repaints do not erase. Between the bar and the text a wider text or a
    // shorter outline of an earlier painting would stay; a grown text rectangle is cleared
    // whole, for the same reason. A text that fits leaves its rectangle as it was.
    SetRect(&layout->clear, layout->bar.right, client.top,
            grown ? client.right : layout->text.left, client.bottom);
    GaugeLayoutBlocks(percent, layout);
}

void GaugeBlockRect(const GaugeLayout *layout, int index, RECT *block)
{
    int left = layout->bar.left + GAUGE_MARGIN + index * layout->blockStep;
    int right = left + layout->blockWidth;
    SetRect(block, left, layout->bar.top, right < layout->bar.right ? right : layout->bar.right,
            layout->bar.bottom);
}
