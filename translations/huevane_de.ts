<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>%1

A palette editor for 8-bit sprite sheets.
By the Huevane developers.
%2</source>
        <translation>%1

Ein Paletteneditor für 8-Bit-Spritesheets.
Von den Huevane-Entwicklern.
%2</translation>
    </message>
</context>
<context>
    <name>AdjustColoursDialog</name>
    <message>
        <source>Adjust Colours</source>
        <translation>Farben anpassen</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>ColourTools</name>
    <message>
        <source>Ramp</source>
        <translation>Abstufen</translation>
    </message>
    <message>
        <source>Ramp needs at least three selected entries: select the two ends and one between (Shift or Ctrl and a press on the grid).</source>
        <translation>„Abstufen“ braucht mindestens drei ausgewählte Einträge: Wählen Sie die beiden Enden und einen dazwischen aus (Umschalt oder Strg und ein Klick in das Raster).</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Swap needs exactly two selected entries (Ctrl and a press on the grid adds one).</source>
        <translation>„Tauschen“ braucht genau zwei ausgewählte Einträge (Strg und ein Klick in das Raster fügt einen hinzu).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no colour to paste: Paste takes lines of #RRGGBB, RRGGBB or &quot;R G B&quot;.</source>
        <translation>Die Zwischenablage enthält keine Farbe zum Einfügen: „Einfügen“ liest Zeilen der Form #RRGGBB, RRGGBB oder &quot;R G B&quot;.</translation>
    </message>
</context>
<context>
    <name>DemoPanel</name>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Compose the last script again, read anew, on the sheet as it is now</source>
        <translation>Das zuletzt ausgeführte Skript neu einlesen und auf dem Spritesheet in seinem jetzigen Stand wieder zusammensetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Write the demo picture to a PNG or BMP file</source>
        <translation>Das Demobild in eine PNG- oder BMP-Datei schreiben</translation>
    </message>
    <message>
        <source>Demo picture</source>
        <translation>Demobild</translation>
    </message>
</context>
<context>
    <name>Demos</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet itself.</source>
        <translation>&quot;%1&quot; übersprungen: Sein Bild &quot;%2&quot; würde das Spritesheet selbst überschreiben.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; übersprungen: Sein Bild &quot;%2&quot; würde das Spritesheet &quot;%3&quot; überschreiben.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture would replace the one of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; übersprungen: Sein Bild würde das von &quot;%2&quot; ersetzen.</translation>
    </message>
    <message>
        <source>Not enough memory for a demo picture of %1 × %2 pixels.</source>
        <translation>Nicht genügend Arbeitsspeicher für ein Demobild von %1 × %2 Pixeln.</translation>
    </message>
    <message>
        <source>The script&apos;s &quot;Col(&quot; value gives 0 columns (a multiple of 256 leaves no column), so its cells cannot be laid out.</source>
        <translation>Der &quot;Col(&quot;-Wert des Skripts ergibt 0 Spalten (ein Vielfaches von 256 lässt keine Spalte übrig), daher können seine Zellen nicht angeordnet werden.</translation>
    </message>
    <message>
        <source>The demo picture would be %1 × %2 pixels, more than the %3 it may have on either side.</source>
        <translation>Das Demobild wäre %1 × %2 Pixel groß, mehr als die %3 Pixel, die es je Seite haben darf.</translation>
    </message>
    <message>
        <source>The script&apos;s commands would draw %1 pixels, more than the %2 that one demo may draw (64 times its canvas of %3 × %4).</source>
        <translation>Die Befehle des Skripts würden %1 Pixel zeichnen, mehr als die %2, die eine Demo zeichnen darf (das 64-Fache ihrer Zeichenfläche von %3 × %4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no picture extension: use .bmp or .png.</source>
        <translation>&quot;%1&quot; hat keine Bild-Dateiendung: Verwenden Sie .bmp oder .png.</translation>
    </message>
    <message>
        <source>The demo picture has no pixels (its width or height is 0), so there is nothing to save.</source>
        <translation>Das Demobild hat keine Pixel (seine Breite oder Höhe ist 0), daher gibt es nichts zu speichern.</translation>
    </message>
    <message>
        <source>the search stops after %1 scripts and folders</source>
        <translation>die Suche endet nach %1 Skripten und Ordnern</translation>
    </message>
    <message>
        <source>folders more than %1 levels down are not searched</source>
        <translation>Ordner, die mehr als %1 Ebenen tiefer liegen, werden nicht durchsucht</translation>
    </message>
    <message>
        <source>(list cut: %1)</source>
        <translation>(Liste gekürzt: %1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Datei nicht gefunden: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The script has %1 bytes, more than the %2 a script may have.</source>
        <translation>Das Skript hat %1 Bytes, mehr als die %2, die ein Skript haben darf.</translation>
    </message>
    <message>
        <source>Line %1 is command line %2 of the script, and a script may have at most %3 command lines.</source>
        <translation>Zeile %1 ist die Befehlszeile %2 des Skripts, und ein Skript darf höchstens %3 Befehlszeilen haben.</translation>
    </message>
    <message>
        <source>Line %1 of the script has no &quot;)&quot; after its &quot;(&quot;.</source>
        <translation>Zeile %1 des Skripts hat kein &quot;)&quot; nach ihrem &quot;(&quot;.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The demo picture of %1 × %2 pixels could not be encoded as PNG.</source>
        <translation>Das Demobild von %1 × %2 Pixeln konnte nicht als PNG kodiert werden.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>it is now %1, not a regular file</source>
        <translation>Es ist jetzt %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>Es ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link that cannot be followed: %1</source>
        <translation>Es ist eine symbolische Verknüpfung, der nicht gefolgt werden kann: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>Es ist eine symbolische Verknüpfung auf &quot;%1&quot;, und dieses Ziel gibt es nicht</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2</source>
        <translation>Es ist eine symbolische Verknüpfung auf &quot;%1&quot;, und dieses Ziel ist %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2, not a regular file</source>
        <translation>Es ist eine symbolische Verknüpfung auf &quot;%1&quot;, und dieses Ziel ist %2, keine reguläre Datei</translation>
    </message>
    <message>
        <source>another file</source>
        <translation>eine andere Datei</translation>
    </message>
    <message>
        <source>the name of its temporary file, &quot;%1&quot;, is taken by %2</source>
        <translation>Der Name der temporären Datei, &quot;%1&quot;, ist bereits durch %2 belegt</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than the %2 it may have</source>
        <translation>Die Datei hat %1 Bytes, mehr als die erlaubten %2</translation>
    </message>
    <message>
        <source>the file is larger than the %1 bytes it may have</source>
        <translation>Die Datei ist größer als die erlaubten %1 Bytes</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Colour table, 16 palettes of 16 colours</source>
        <translation>Farbtabelle, 16 Paletten zu je 16 Farben</translation>
    </message>
    <message>
        <source>palette %1, entry %2, #%3, %4 %5</source>
        <translation>Palette %1, Eintrag %2, #%3, %4 %5</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>HuevaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The separator of thousands in counts such as &quot;1,078 bytes&quot;</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>JASC-Palette</translation>
    </message>
    <message>
        <source>Adobe color table</source>
        <translation>Adobe-Farbtabelle</translation>
    </message>
    <message>
        <source>Hex colours</source>
        <translation>Hex-Farben</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Palettendateien (%1)</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Press to select a colour; the release acts by the mode (Color Edit, Copy Single, Copy Row)</source>
        <translation>Drücken, um eine Farbe auszuwählen; das Loslassen wirkt je nach Modus (Bearbeiten, Einzelkopie, Zeilenkopie)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1-Wert</translation>
    </message>
    <message>
        <source>Selected colour</source>
        <translation>Ausgewählte Farbe</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>entry %1: %2 %3</source>
        <translation>Eintrag %1: %2 %3</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Color Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Einzelkopie</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeilenkopie</translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation>Nullpalette</translation>
    </message>
    <message>
        <source>Press on a colour and release on a palette row to show the sheet in that palette</source>
        <translation>Auf einer Farbe drücken und über einer Palettenzeile loslassen, um das Spritesheet in dieser Palette zu zeigen</translation>
    </message>
    <message>
        <source>Drag from one colour to another to copy it</source>
        <translation>Von einer Farbe auf eine andere ziehen, um sie dorthin zu kopieren</translation>
    </message>
    <message>
        <source>Drag from one palette row to another to copy all its 16 colours</source>
        <translation>Von einer Palettenzeile auf eine andere ziehen, um alle ihre 16 Farben dorthin zu kopieren</translation>
    </message>
    <message>
        <source>Return every pixel of the sheet to palette 0</source>
        <translation>Jedes Pixel des Spritesheets auf Palette 0 zurücksetzen</translation>
    </message>
    <message>
        <source>The selected colour: double-click to set it by number or hex code</source>
        <translation>Die ausgewählte Farbe: Doppelklick, um sie als Zahlen oder Hexcode einzugeben</translation>
    </message>
    <message>
        <source>Press or drag to give the selected colour the one here</source>
        <translation>Drücken oder ziehen, um der ausgewählten Farbe die Farbe an dieser Stelle zu geben</translation>
    </message>
    <message>
        <source>%1 %2 (8-bit): drag to change the selected colour</source>
        <translation>%1 %2 (8 Bit): ziehen, um die ausgewählte Farbe zu ändern</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>Palette file line %1, byte %2: the control character 0x%3 has no place in a palette file.</source>
        <translation>Palettendatei, Zeile %1, Byte %2: Das Steuerzeichen 0x%3 ist in einer Palettendatei nicht zulässig.</translation>
    </message>
    <message>
        <source>The palette file holds no colours.</source>
        <translation>Die Palettendatei enthält keine Farben.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no palette file extension: use %2.</source>
        <translation>&quot;%1&quot; hat keine Palettendatei-Endung: Verwenden Sie %2.</translation>
    </message>
    <message>
        <source>An Adobe colour table has 768 or 772 bytes; this file has %1.</source>
        <translation>Eine Adobe-Farbtabelle hat 768 oder 772 Bytes; diese Datei hat %1.</translation>
    </message>
    <message>
        <source>The Adobe colour table says it has %1 colours, more than 256.</source>
        <translation>Die Adobe-Farbtabelle gibt %1 Farben an, mehr als 256.</translation>
    </message>
    <message>
        <source>a GIMP palette begins with &quot;GIMP Palette&quot;</source>
        <translation>Eine GIMP-Palette beginnt mit &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour written RRGGBB</source>
        <translation>&quot;%1&quot; ist keine als RRGGBB geschriebene Farbe</translation>
    </message>
    <message>
        <source>a JASC palette begins with &quot;JASC-PAL&quot;</source>
        <translation>Eine JASC-Palette beginnt mit &quot;JASC-PAL&quot;</translation>
    </message>
    <message>
        <source>expected the version &quot;0100&quot;</source>
        <translation>Erwartet wurde die Version &quot;0100&quot;</translation>
    </message>
    <message>
        <source>expected the number of colours</source>
        <translation>Erwartet wurde die Anzahl der Farben</translation>
    </message>
    <message>
        <source>The JASC palette says it has %1 colours but lists %2.</source>
        <translation>Die JASC-Palette gibt %1 Farben an, führt aber %2 auf.</translation>
    </message>
    <message>
        <source>Palette file line %1: %2.</source>
        <translation>Palettendatei, Zeile %1: %2.</translation>
    </message>
    <message>
        <source>expected three numbers, red, green and blue</source>
        <translation>Erwartet wurden drei Zahlen für Rot, Grün und Blau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel value from 0 to 255</source>
        <translation>&quot;%1&quot; ist kein Kanalwert von 0 bis 255</translation>
    </message>
</context>
<context>
    <name>PickerAccessible</name>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel left and picks there</source>
        <translation>Bewegt das Fadenkreuz um ein Pixel nach links und wählt dort die Farbe</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel right and picks there</source>
        <translation>Bewegt das Fadenkreuz um ein Pixel nach rechts und wählt dort die Farbe</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel up and picks there</source>
        <translation>Bewegt das Fadenkreuz um ein Pixel nach oben und wählt dort die Farbe</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel down and picks there</source>
        <translation>Bewegt das Fadenkreuz um ein Pixel nach unten und wählt dort die Farbe</translation>
    </message>
    <message>
        <source>cross-hair at %1, %2</source>
        <translation>Fadenkreuz bei %1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>place, colour</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>RecoveryEntry</name>
    <message>
        <source>Cannot write the recovery file &quot;%1&quot;: %2.</source>
        <translation>Die Wiederherstellungsdatei &quot;%1&quot; kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>sie ist keine Huevane-Wiederherstellungsdatei</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>%1 has changed on disk since it was opened or saved.
</source>
        <translation>%1 wurde seit dem Öffnen oder Speichern auf dem Datenträger geändert.
</translation>
    </message>
    <message>
        <source>%1 is no longer on disk.
</source>
        <translation>%1 ist nicht mehr auf dem Datenträger vorhanden.
</translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Ungespeicherte Änderungen an %1 (Stand %2) wiederherstellen?</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>sie ist keine Huevane-Wiederherstellungsdatei</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>it has format version %1, not %2</source>
        <translation>sie hat die Formatversion %1 statt %2</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>ihr Dateikopf ist beschädigt</translation>
    </message>
    <message>
        <source>it has bytes past its end</source>
        <translation>sie hat Bytes hinter ihrem Ende</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>ihre Prüfsumme passt nicht zum Inhalt</translation>
    </message>
    <message>
        <source>the sheet it holds is damaged: %1</source>
        <translation>das darin enthaltene Spritesheet ist beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot make the recovery folder &quot;%1&quot;: %2.</source>
        <translation>Der Wiederherstellungsordner &quot;%1&quot; kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it could not be set aside and stays as it is.</source>
        <translation>Die Wiederherstellungsdatei &quot;%1&quot; ist unbrauchbar (%2); sie konnte nicht umbenannt werden und bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it was set aside as &quot;%3&quot;.</source>
        <translation>Die Wiederherstellungsdatei &quot;%1&quot; ist unbrauchbar (%2); sie wurde in &quot;%3&quot; umbenannt.</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Cannot save &quot;%1&quot;: it is the open sheet; choose another name.</source>
        <translation>&quot;%1&quot; kann nicht gespeichert werden: Es ist das geöffnete Spritesheet. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>Script: %1, line %2</source>
        <translation>Skript: %1, Zeile %2</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Skript: %1</translation>
    </message>
</context>
<context>
    <name>ScriptsPanel</name>
    <message>
        <source>Choose a script to compose its demo picture</source>
        <translation>Ein Skript wählen, um sein Demobild zusammenzusetzen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Search the scripts folder again</source>
        <translation>Den Skriptordner erneut durchsuchen</translation>
    </message>
    <message>
        <source>Scripts from %1</source>
        <translation>Skripte aus %1</translation>
    </message>
</context>
<context>
    <name>SheetPanel</name>
    <message>
        <source>Spritesheet</source>
        <translation>Spritesheet</translation>
    </message>
    <message>
        <source>Sprite sheet</source>
        <translation>Spritesheet</translation>
    </message>
    <message>
        <source>Alt+press on a pixel to select the colour that paints it</source>
        <translation>Mit Alt auf ein Pixel klicken, um die Farbe auszuwählen, mit der es gemalt ist</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>There is no colour-table entry %1; entries run from 0 to 255.</source>
        <translation>Es gibt keinen Farbtabelleneintrag %1; die Einträge reichen von 0 bis 255.</translation>
    </message>
    <message>
        <source>There is no palette row %1; rows run from 0 to 15.</source>
        <translation>Es gibt keine Palettenzeile %1; die Zeilen reichen von 0 bis 15.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No sheet is open, so there is nothing to save.</source>
        <translation>Es ist kein Spritesheet geöffnet, daher gibt es nichts zu speichern.</translation>
    </message>
    <message>
        <source>No sheet is open, so there is no colour table to change.</source>
        <translation>Es ist kein Spritesheet geöffnet, daher gibt es keine Farbtabelle zu ändern.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a palette holds at most 16.</source>
        <translation>Die Palettendatei hat %1 Farben; eine Palette fasst höchstens 16.</translation>
    </message>
    <message>
        <source>%1 needs a sheet of at least %2 bytes, so that both positions of the portrait band lie inside it; this one has %3 bytes and was not changed.</source>
        <translation>„%1“ braucht ein Spritesheet von mindestens %2 Bytes, damit beide Lagen des Porträtstreifens darin liegen; dieses hat %3 Bytes und wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation>In neues tarsel umwandeln</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>In altes tarsel zurückwandeln</translation>
    </message>
    <message>
        <source>A ramp runs from one entry to a later one; %1 is not before %2.</source>
        <translation>Eine Abstufung läuft von einem Eintrag zu einem späteren; %1 liegt nicht vor %2.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a colour table holds at most 256.</source>
        <translation>Die Palettendatei hat %1 Farben; eine Farbtabelle fasst höchstens 256.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1.</source>
        <translation>Ungültiges Bitmap-Bild: %1.</translation>
    </message>
    <message>
        <source>The file is too short to be a sheet: it has %1 bytes, and a sheet needs at least %2 (its headers and 256-colour table).</source>
        <translation>Die Datei ist mit %1 Bytes zu kurz für ein Spritesheet, das mindestens %2 braucht (Dateiköpfe und Farbtabelle mit 256 Farben).</translation>
    </message>
    <message>
        <source>The file is too large to be a sheet: it has %1 bytes, and a sheet can have at most %2.</source>
        <translation>Die Datei ist mit %1 Bytes zu groß für ein Spritesheet, das höchstens %2 haben darf.</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BM&quot;, so it is not a BMP file</source>
        <translation>Die Datei beginnt nicht mit &quot;BM&quot; und ist daher keine BMP-Datei</translation>
    </message>
    <message>
        <source>its information header has %1 bytes, and a sheet has the 40-byte kind</source>
        <translation>Der Informationskopf hat %1 Bytes, der eines Spritesheets hat 40 Bytes</translation>
    </message>
    <message>
        <source>it has %1 bits per pixel, and a sheet has 8</source>
        <translation>Die Datei hat %1 Bit pro Pixel, ein Spritesheet hat 8</translation>
    </message>
    <message>
        <source>it is compressed (compression %1), and a sheet is not</source>
        <translation>Die Datei ist komprimiert (Kompression %1), ein Spritesheet ist es nicht</translation>
    </message>
    <message>
        <source>its header gives %1 planes instead of 1</source>
        <translation>Der Dateikopf gibt %1 Ebenen statt 1 an</translation>
    </message>
    <message>
        <source>its header gives %1 colours, more than the 256 a colour table can hold</source>
        <translation>Der Dateikopf gibt %1 Farben an, mehr als die 256, die eine Farbtabelle fassen kann</translation>
    </message>
    <message>
        <source>its pixel bytes start at offset %1, and a sheet&apos;s start at %2</source>
        <translation>Die Pixelbytes beginnen bei Offset %1, die eines Spritesheets bei %2</translation>
    </message>
    <message>
        <source>its header gives a width of %1</source>
        <translation>Der Dateikopf gibt eine Breite von %1 an</translation>
    </message>
    <message>
        <source>its header gives a height of %1</source>
        <translation>Der Dateikopf gibt eine Höhe von %1 an</translation>
    </message>
    <message>
        <source>its header gives %1 × %2 pixels, which need %3 bytes of pixel rows, but the file holds only %4 after its colour table</source>
        <translation>Der Dateikopf gibt %1 × %2 Pixel an, die %3 Bytes an Pixelzeilen brauchen, aber die Datei enthält nach ihrer Farbtabelle nur %4</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Selected entry</source>
        <translation>Ausgewählter Eintrag</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Spritesheet</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>%1 %2 %3 · #%4</source>
        <translation>%1 %2 %3 · #%4</translation>
    </message>
    <message>
        <source>entry %1 · palette %2, entry %3 · %4</source>
        <translation>Eintrag %1 · Palette %2, Eintrag %3 · %4</translation>
    </message>
    <message>
        <source>%1 × %2, %3</source>
        <translation>%1 × %2, %3</translation>
    </message>
    <message>
        <source>old layout</source>
        <translation>altes Layout</translation>
    </message>
    <message>
        <source>new layout</source>
        <translation>neues Layout</translation>
    </message>
    <message>
        <source>unsaved changes</source>
        <translation>ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>no unsaved changes</source>
        <translation>keine ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>1 unsaved step</source>
        <translation>1 ungespeicherter Schritt</translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved steps</source>
        <translation>
            <numerusform>%n ungespeicherter Schritt</numerusform>
            <numerusform>%n ungespeicherte Schritte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Panels</source>
        <translation>Bedienfelder</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import palette...</source>
        <translation>Palette &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export palette...</source>
        <translation>Palette &amp;exportieren...</translation>
    </message>
    <message>
        <source>Import &amp;colour table...</source>
        <translation>Farbtabelle im&amp;portieren...</translation>
    </message>
    <message>
        <source>Export colour &amp;table...</source>
        <translation>Farb&amp;tabelle exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Convert to new tarsel</source>
        <translation>In neues tarsel &amp;umwandeln</translation>
    </message>
    <message>
        <source>&amp;Revert to old tarsel</source>
        <translation>In altes tarsel &amp;zurückwandeln</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>F&amp;arben</translation>
    </message>
    <message>
        <source>&amp;Adjust...</source>
        <translation>&amp;Anpassen...</translation>
    </message>
    <message>
        <source>&amp;Ramp</source>
        <translation>A&amp;bstufen</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Old tarsel portrait mode</source>
        <translation>&amp;Alter tarsel-Porträtmodus</translation>
    </message>
    <message>
        <source>&amp;Live demo</source>
        <translation>&amp;Live-Demo</translation>
    </message>
    <message>
        <source>S&amp;cripts folder...</source>
        <translation>&amp;Skriptordner...</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>Anordnung &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Spritesheet</source>
        <translation>&amp;Spritesheet</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>S&amp;cripts</source>
        <translation>S&amp;kripte</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation>Farbtabelle importieren</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Farbtabelle importieren</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Farbtabelle exportieren</translation>
    </message>
    <message>
        <source>Export Colour Table</source>
        <translation>Farbtabelle exportieren</translation>
    </message>
    <message>
        <source>Scripts Folder</source>
        <translation>Skriptordner</translation>
    </message>
    <message>
        <source>There is no demo picture yet: choose a script in the Scripts panel first.</source>
        <translation>Es gibt noch kein Demobild: Wählen Sie zuerst ein Skript im Bedienfeld „Skripte“.</translation>
    </message>
    <message>
        <source>Save Demo Picture</source>
        <translation>Demobild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>BMP file (*.bmp)</source>
        <translation>BMP-Datei (*.bmp)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Huevane</translation>
    </message>
    <message>
        <source>Sprite sheets (*.bmp)</source>
        <translation>Spritesheets (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation>Spritesheet öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation>Spritesheet speichern unter</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is not there any more; it is taken off the recent sheets.</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden: Die Datei ist nicht mehr vorhanden und wird aus der Liste der zuletzt geöffneten Spritesheets entfernt.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>ZoomPanel</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom picture</source>
        <translation>Zoombild</translation>
    </message>
    <message>
        <source>Press on a pixel to select its colour; Ctrl+wheel or + and - change the magnification</source>
        <translation>Auf ein Pixel klicken, um seine Farbe auszuwählen; Strg+Mausrad oder + und - ändern die Vergrößerung</translation>
    </message>
    <message>
        <source>Zoom position</source>
        <translation>Zoomposition</translation>
    </message>
</context>
<context>
    <name>ZoomView</name>
    <message>
        <source>x %1, y %2 · outside the sheet</source>
        <translation>x %1, y %2 · außerhalb des Spritesheets</translation>
    </message>
    <message>
        <source>x %1, y %2 · index %3 (palette %4, entry %5) · %6</source>
        <translation>x %1, y %2 · Index %3 (Palette %4, Eintrag %5) · %6</translation>
    </message>
</context>
<context>
    <name>huevane::DemoRunner</name>
    <message>
        <source>No script has run yet: choose a script in the Scripts panel first.</source>
        <translation>Es wurde noch kein Skript ausgeführt: Wählen Sie zuerst ein Skript im Bedienfeld „Skripte“.</translation>
    </message>
</context>
<context>
    <name>huevane::EditHistory</name>
    <message>
        <source>%1 (older steps dropped)</source>
        <translation>%1 (ältere Schritte verworfen)</translation>
    </message>
</context>
<context>
    <name>huevane::PaletteEditor</name>
    <message>
        <source>Round Colour</source>
        <translation>Farbe runden</translation>
    </message>
    <message>
        <source>Change Red</source>
        <translation>Rot ändern</translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation>Grün ändern</translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation>Blau ändern</translation>
    </message>
    <message>
        <source>Set Colour</source>
        <translation>Farbe festlegen</translation>
    </message>
    <message>
        <source>Enter Colour</source>
        <translation>Farbe eingeben</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>huevane::SheetSession</name>
    <message>
        <source>%1 (recovered)</source>
        <translation>%1 (wiederhergestellt)</translation>
    </message>
    <message>
        <source>No sheet is open: open a sheet before &quot;%1&quot;.</source>
        <translation>Kein Spritesheet geöffnet: Öffnen Sie ein Spritesheet, bevor Sie „%1“ verwenden.</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Einzelkopie</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeilenkopie</translation>
    </message>
    <message>
        <source>Preview Palette %1</source>
        <translation>Vorschau in Palette %1</translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation>Nullpalette</translation>
    </message>
    <message>
        <source>Null Palette</source>
        <translation>Nullpalette</translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation>In neues tarsel umwandeln</translation>
    </message>
    <message>
        <source>Convert to New Tarsel</source>
        <translation>In neues tarsel umwandeln</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>In altes tarsel zurückwandeln</translation>
    </message>
    <message>
        <source>Revert to Old Tarsel</source>
        <translation>In altes tarsel zurückwandeln</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Adjust Colours</source>
        <translation>Farben anpassen</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Abstufen</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Swap Colours</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste Colours</source>
        <translation>Farben einfügen</translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation>Farbtabelle importieren</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Farbtabelle importieren</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Farbtabelle exportieren</translation>
    </message>
</context>
</TS>
