<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>%1

A palette editor for 8-bit sprite sheets.
By the Huevane developers.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustColoursDialog</name>
    <message>
        <source>Adjust Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourTools</name>
    <message>
        <source>Ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp needs at least three selected entries: select the two ends and one between (Shift or Ctrl and a press on the grid).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap needs exactly two selected entries (Ctrl and a press on the grid adds one).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no colour to paste: Paste takes lines of #RRGGBB, RRGGBB or &quot;R G B&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoPanel</name>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compose the last script again, read anew, on the sheet as it is now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the demo picture to a PNG or BMP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Colour table, 16 palettes of 16 colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>palette %1, entry %2, #%3, %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HuevaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to select a colour; the release acts by the mode (Color Edit, Copy Single, Copy Row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press on a colour and release on a palette row to show the sheet in that palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag from one colour to another to copy it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag from one palette row to another to copy all its 16 colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return every pixel of the sheet to palette 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected colour: double-click to set it by number or hex code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press or drag to give the selected colour the one here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (8-bit): drag to change the selected colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>&amp;Clear list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryEntry</name>
    <message>
        <source>Cannot write the recovery file &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>%1 has changed on disk since it was opened or saved.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer on disk.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has format version %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has bytes past its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet it holds is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot make the recovery folder &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it could not be set aside and stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it was set aside as &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Cannot save &quot;%1&quot;: it is the open sheet; choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>Script: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptsPanel</name>
    <message>
        <source>Choose a script to compose its demo picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the scripts folder again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPanel</name>
    <message>
        <source>Spritesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprite sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+press on a pixel to select the colour that paints it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Selected entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>%1 %2 %3 · #%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 · palette %2, entry %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>old layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unsaved step</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved steps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;colour table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export colour &amp;table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert to new tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert to old tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adjust...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Old tarsel portrait mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Live demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cripts folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spritesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Colour Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no demo picture yet: choose a script in the Scripts panel first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Demo Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP file (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprite sheets (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is not there any more; it is taken off the recent sheets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomPanel</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press on a pixel to select its colour; Ctrl+wheel or + and - change the magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomView</name>
    <message>
        <source>x %1, y %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · outside the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · index %1 (palette %2, entry %3) · %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huevane::DemoRunner</name>
    <message>
        <source>No script has run yet: choose a script in the Scripts panel first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huevane::EditHistory</name>
    <message>
        <source>%1 (older steps dropped)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huevane::PaletteEditor</name>
    <message>
        <source>Round Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huevane::SheetSession</name>
    <message>
        <source>%1 (recovered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sheet is open: open a sheet before &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Palette %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to New Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to Old Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
