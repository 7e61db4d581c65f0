// The column slider's records and its layout: percent and pixel places, the hit tests, the
// drag step and the column rectangles. The layout routines are plain arithmetic on the
// records, with no window or device context, so painting, the mouse and tests share them.
#ifndef HVCTRL32_SLIDER_H
#define HVCTRL32_SLIDER_H

#include <windows.h>
#include <stddef.h>

// One column: its left edge in percent of the client width, its text alignment and its text.
typedef struct HeaderColumn {
    LONG position;
    WORD alignment;  // SLA_LEFT, SLA_RIGHT, SLA_CENTER; anything else is drawn as left
    HLOCAL text;     // movable copy with its NUL; null = never set, the column is not drawn
} HeaderColumn;

// One per window, in a movable local block whose handle is at offset 0 of the extra bytes.
typedef struct HeaderState {
    LONG columnCount;    // the messages use its low 16 bits
    LONG pressedColumn;  // 1-based, 0 = none
    LONG dragDivider;    // 1 to count - 1, while dragging
    BOOL dragging;
    BOOL singleDivider;     // Shift was down as the drag began: only the dragged divider moves
    HLOCAL columns;         // columnCount HeaderColumn records; null exactly when the count is 0
    HCURSOR dividerCursor;  // "MOVING" from the header module; shared, never destroyed
    HDC hdc;                // the window's own DC (CS_OWNDC), kept from creation to destruction
    HWND notifyWindow;      // null = no notifications
    COLORREF textColor;
    COLORREF bkColor;
} HeaderState;

static_assert(offsetof(HeaderColumn, alignment) == 4, "HeaderColumn alignment at 4");
static_assert(offsetof(HeaderColumn, text) == 8 && sizeof(HeaderColumn) == 12, "HeaderColumn");
static_assert(offsetof(HeaderState, columns) == 20, "HeaderState column array at 20");
static_assert(offsetof(HeaderState, notifyWindow) == 32, "HeaderState notify window at 32");
static_assert(sizeof(HeaderState) == 44, "HeaderState is 44 bytes");

// How far from a divider's or a column's edge the pointer still hits it, on each side.
#define SLIDER_HIT_TOLERANCE 2
// Where the dividers are tried from: the pointer shape goes left to right, a press right to
// left, which decides between two dividers whose zones overlap.
#define SLIDER_FROM_LEFT  0
#define SLIDER_FROM_RIGHT 1

// The pixel place of a position p in a client width: (width x p) / 100 in signed 32-bit
// arithmetic, truncated toward zero, reduced to its low 16 bits (0 to 65535).
int SliderPixel(int width, LONG position);

// The position at a pointer X (the message's x plus 1): (X x 100) / width, truncated, low 16
// bits. 0 for a width of 0, where there is nothing to point at.
int SliderPositionAt(int width, int pointerX);

// The divider (1 to count - 1) whose five-pixel zone holds pointer X, tried in `order`;
// 0 when none does or the width is 0.
int SliderDividerAt(const HeaderColumn *columns, int count, int width, int pointerX, int order);

// The 1-based column whose span, widened by the tolerance, holds pointer X; the columns are
// tried from the right, so the right one wins where two spans overlap. 0 when none does or the
// width is 0.
int SliderColumnAt(const HeaderColumn *columns, int count, int width, int pointerX);

// Moves divider `divider` toward position `target` as a drag does: it stops on the previous
// divider, and in single-divider mode on the next one too; otherwise every divider to its right
// moves with it. TRUE when anything moved.
BOOL SliderDragStep(HeaderColumn *columns, int count, int divider, int target, BOOL single);

// The rectangle column `index` is painted in within a client of width x height: from its pixel
// place to 3 pixels before the next column's (the last column to width - 3), rows 2 to
// height - 2.
void SliderColumnRect(const HeaderColumn *columns, int count, int index, int width, int height,
                      RECT *rc);

// How far right of the text rectangle's left edge a text of textWidth starts in a column of
// columnWidth, before the raised look's 2-pixel lift: never negative.
int SliderTextOffset(int columnWidth, WORD textWidth, WORD alignment);

#endif
