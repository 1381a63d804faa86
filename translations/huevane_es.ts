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
        <translation>%1

Un editor de paletas para hojas de sprites de 8 bits.
Por los desarrolladores de Huevane.
%2</translation>
    </message>
</context>
<context>
    <name>AdjustColoursDialog</name>
    <message>
        <source>Adjust Colours</source>
        <translation>Ajustar colores</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
</context>
<context>
    <name>ColourTools</name>
    <message>
        <source>Ramp</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Ramp needs at least three selected entries: select the two ends and one between (Shift or Ctrl and a press on the grid).</source>
        <translation>Para un degradado hacen falta al menos tres entradas seleccionadas: los dos extremos y una entre ellos (Mayús o Ctrl y un clic en la cuadrícula).</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Swap needs exactly two selected entries (Ctrl and a press on the grid adds one).</source>
        <translation>Para intercambiar hacen falta exactamente dos entradas seleccionadas (Ctrl y un clic en la cuadrícula añaden una).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The clipboard holds no colour to paste: Paste takes lines of #RRGGBB, RRGGBB or &quot;R G B&quot;.</source>
        <translation>El portapapeles no contiene ningún color que pegar: Pegar admite líneas de #RRGGBB, RRGGBB o &quot;R G B&quot;.</translation>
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
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Compose the last script again, read anew, on the sheet as it is now</source>
        <translation>Volver a leer el último script y componerlo sobre la hoja tal como está ahora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Write the demo picture to a PNG or BMP file</source>
        <translation>Guardar la imagen de demo en un archivo PNG o BMP</translation>
    </message>
    <message>
        <source>Demo picture</source>
        <translation>Imagen de demo</translation>
    </message>
</context>
<context>
    <name>Demos</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet itself.</source>
        <translation>Se omite &quot;%1&quot;: su imagen &quot;%2&quot; se escribiría sobre la propia hoja.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet &quot;%3&quot;.</source>
        <translation>Se omite &quot;%1&quot;: su imagen &quot;%2&quot; se escribiría sobre la hoja &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture would replace the one of &quot;%2&quot;.</source>
        <translation>Se omite &quot;%1&quot;: su imagen reemplazaría la de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory for a demo picture of %1 × %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de demo de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>The script&apos;s &quot;Col(&quot; value gives 0 columns (a multiple of 256 leaves no column), so its cells cannot be laid out.</source>
        <translation>El valor de &quot;Col(&quot; del script da 0 columnas (un múltiplo de 256 no deja ninguna columna), así que sus celdas no se pueden distribuir.</translation>
    </message>
    <message>
        <source>The demo picture would be %1 × %2 pixels, more than the %3 it may have on either side.</source>
        <translation>La imagen de demo tendría %1 × %2 píxeles, más de los %3 que puede tener por cada lado.</translation>
    </message>
    <message>
        <source>The script&apos;s commands would draw %1 pixels, more than the %2 that one demo may draw (64 times its canvas of %3 × %4).</source>
        <translation>Los comandos del script dibujarían %1 píxeles, más de los %2 que puede dibujar una demo (64 veces su lienzo de %3 × %4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no picture extension: use .bmp or .png.</source>
        <translation>&quot;%1&quot; no tiene extensión de imagen: las válidas son .bmp y .png.</translation>
    </message>
    <message>
        <source>The demo picture has no pixels (its width or height is 0), so there is nothing to save.</source>
        <translation>La imagen de demo no tiene píxeles (su ancho o su alto es 0), así que no hay nada que guardar.</translation>
    </message>
    <message>
        <source>the search stops after %1 scripts and folders</source>
        <translation>la búsqueda se detiene tras %1 scripts y carpetas</translation>
    </message>
    <message>
        <source>folders more than %1 levels down are not searched</source>
        <translation>no se busca en carpetas a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>(list cut: %1)</source>
        <translation>(lista cortada: %1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Archivo no encontrado: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The script has %1 bytes, more than the %2 a script may have.</source>
        <translation>El script tiene %1 bytes, más de los %2 que puede tener un script.</translation>
    </message>
    <message>
        <source>Line %1 is command line %2 of the script, and a script may have at most %3 command lines.</source>
        <translation>La línea %1 es la línea de comando número %2 del script, y un script puede tener como máximo %3 líneas de comando.</translation>
    </message>
    <message>
        <source>Line %1 of the script has no &quot;)&quot; after its &quot;(&quot;.</source>
        <translation>La línea %1 del script no tiene &quot;)&quot; después de su &quot;(&quot;.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The demo picture of %1 × %2 pixels could not be encoded as PNG.</source>
        <translation>La imagen de demo de %1 × %2 píxeles no se ha podido codificar como PNG.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>No se puede guardar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>it is now %1, not a regular file</source>
        <translation>ahora es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a symbolic link that cannot be followed: %1</source>
        <translation>es un enlace simbólico que no se puede seguir: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>es un enlace simbólico a &quot;%1&quot;, que no existe</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2</source>
        <translation>es un enlace simbólico a &quot;%1&quot;, que es %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2, not a regular file</source>
        <translation>es un enlace simbólico a &quot;%1&quot;, que es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>another file</source>
        <translation>otro archivo</translation>
    </message>
    <message>
        <source>the name of its temporary file, &quot;%1&quot;, is taken by %2</source>
        <translation>el nombre de su archivo temporal, &quot;%1&quot;, ya lo ocupa %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than the %2 it may have</source>
        <translation>el archivo tiene %1 bytes, más de los %2 que puede tener</translation>
    </message>
    <message>
        <source>the file is larger than the %1 bytes it may have</source>
        <translation>el archivo supera los %1 bytes que puede tener</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Colour table, 16 palettes of 16 colours</source>
        <translation>Tabla de colores, 16 paletas de 16 colores</translation>
    </message>
    <message>
        <source>palette %1, entry %2, #%3, %4 %5</source>
        <translation>paleta %1, entrada %2, #%3, %4 %5</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>píxel</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>HuevaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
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
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>Paleta JASC</translation>
    </message>
    <message>
        <source>Adobe color table</source>
        <translation>Tabla de colores de Adobe</translation>
    </message>
    <message>
        <source>Hex colours</source>
        <translation>Colores hexadecimales</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Archivos de paleta (%1)</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Press to select a colour; the release acts by the mode (Color Edit, Copy Single, Copy Row)</source>
        <translation>Pulsar para seleccionar un color; al soltar se actúa según el modo (Editar color, Copiar color, Copiar fila)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1: valor</translation>
    </message>
    <message>
        <source>Selected colour</source>
        <translation>Color seleccionado</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>entry %1: %2 %3</source>
        <translation>entrada %1: %2 %3</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>píxel</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Color Edit</source>
        <translation>Editar color</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Copiar color</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation>Paleta nula</translation>
    </message>
    <message>
        <source>Press on a colour and release on a palette row to show the sheet in that palette</source>
        <translation>Pulsar sobre un color y soltar sobre la fila de una paleta para ver la hoja en esa paleta</translation>
    </message>
    <message>
        <source>Drag from one colour to another to copy it</source>
        <translation>Arrastrar de un color a otro para copiarlo</translation>
    </message>
    <message>
        <source>Drag from one palette row to another to copy all its 16 colours</source>
        <translation>Arrastrar de la fila de una paleta a otra para copiar sus 16 colores</translation>
    </message>
    <message>
        <source>Return every pixel of the sheet to palette 0</source>
        <translation>Devolver todos los píxeles de la hoja a la paleta 0</translation>
    </message>
    <message>
        <source>The selected colour: double-click to set it by number or hex code</source>
        <translation>El color seleccionado: doble clic para definirlo por número o por código hexadecimal</translation>
    </message>
    <message>
        <source>Press or drag to give the selected colour the one here</source>
        <translation>Pulsar o arrastrar para dar al color seleccionado el de este punto</translation>
    </message>
    <message>
        <source>%1 %2 (8-bit): drag to change the selected colour</source>
        <translation>%1 %2 (8 bits): arrastrar para cambiar el color seleccionado</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>Palette file line %1, byte %2: the control character 0x%3 has no place in a palette file.</source>
        <translation>Archivo de paleta, línea %1, byte %2: el carácter de control 0x%3 no puede aparecer en un archivo de paleta.</translation>
    </message>
    <message>
        <source>The palette file holds no colours.</source>
        <translation>El archivo de paleta no contiene ningún color.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no palette file extension: use %2.</source>
        <translation>&quot;%1&quot; no tiene extensión de archivo de paleta: las válidas son %2.</translation>
    </message>
    <message>
        <source>An Adobe colour table has 768 or 772 bytes; this file has %1.</source>
        <translation>Una tabla de colores de Adobe tiene 768 o 772 bytes; este archivo tiene %1.</translation>
    </message>
    <message>
        <source>The Adobe colour table says it has %1 colours, more than 256.</source>
        <translation>La tabla de colores de Adobe dice tener %1 colores, más de 256.</translation>
    </message>
    <message>
        <source>a GIMP palette begins with &quot;GIMP Palette&quot;</source>
        <translation>una paleta de GIMP empieza por &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour written RRGGBB</source>
        <translation>&quot;%1&quot; no es un color escrito como RRGGBB</translation>
    </message>
    <message>
        <source>a JASC palette begins with &quot;JASC-PAL&quot;</source>
        <translation>una paleta JASC empieza por &quot;JASC-PAL&quot;</translation>
    </message>
    <message>
        <source>expected the version &quot;0100&quot;</source>
        <translation>se esperaba la versión &quot;0100&quot;</translation>
    </message>
    <message>
        <source>expected the number of colours</source>
        <translation>se esperaba el número de colores</translation>
    </message>
    <message>
        <source>The JASC palette says it has %1 colours but lists %2.</source>
        <translation>La paleta JASC dice tener %1 colores, pero enumera %2.</translation>
    </message>
    <message>
        <source>Palette file line %1: %2.</source>
        <translation>Archivo de paleta, línea %1: %2.</translation>
    </message>
    <message>
        <source>expected three numbers, red, green and blue</source>
        <translation>se esperaban tres números: rojo, verde y azul</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel value from 0 to 255</source>
        <translation>&quot;%1&quot; no es un valor de canal de 0 a 255</translation>
    </message>
</context>
<context>
    <name>PickerAccessible</name>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel left and picks there</source>
        <translation>Mueve la cruz un píxel a la izquierda y toma el color de ese punto</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel right and picks there</source>
        <translation>Mueve la cruz un píxel a la derecha y toma el color de ese punto</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover hacia arriba</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel up and picks there</source>
        <translation>Mueve la cruz un píxel hacia arriba y toma el color de ese punto</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover hacia abajo</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel down and picks there</source>
        <translation>Mueve la cruz un píxel hacia abajo y toma el color de ese punto</translation>
    </message>
    <message>
        <source>cross-hair at %1, %2</source>
        <translation>cruz en %1, %2</translation>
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
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
</context>
<context>
    <name>RecoveryEntry</name>
    <message>
        <source>Cannot write the recovery file &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir el archivo de recuperación &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>no es un archivo de recuperación de Huevane</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>%1 has changed on disk since it was opened or saved.
</source>
        <translation>%1 ha cambiado en el disco desde que se abrió o se guardó.
</translation>
    </message>
    <message>
        <source>%1 is no longer on disk.
</source>
        <translation>%1 ya no está en el disco.
</translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>¿Recuperar los cambios sin guardar de %1 (%2)?</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>no es un archivo de recuperación de Huevane</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está truncado</translation>
    </message>
    <message>
        <source>it has format version %1, not %2</source>
        <translation>tiene la versión de formato %1, no la %2</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>su cabecera está dañada</translation>
    </message>
    <message>
        <source>it has bytes past its end</source>
        <translation>tiene bytes más allá de su final</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>su suma de comprobación no coincide con su contenido</translation>
    </message>
    <message>
        <source>the sheet it holds is damaged: %1</source>
        <translation>la hoja que contiene está dañada: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot make the recovery folder &quot;%1&quot;: %2.</source>
        <translation>No se puede crear la carpeta de recuperación &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it could not be set aside and stays as it is.</source>
        <translation>El archivo de recuperación &quot;%1&quot; no se puede usar (%2); no se ha podido renombrar y se queda como está.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it was set aside as &quot;%3&quot;.</source>
        <translation>El archivo de recuperación &quot;%1&quot; no se puede usar (%2); se ha renombrado como &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Cannot save &quot;%1&quot;: it is the open sheet; choose another name.</source>
        <translation>No se puede guardar &quot;%1&quot;: es la hoja abierta; hay que elegir otro nombre.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>Script: %1, line %2</source>
        <translation>Script: %1, línea %2</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Script: %1</translation>
    </message>
</context>
<context>
    <name>ScriptsPanel</name>
    <message>
        <source>Choose a script to compose its demo picture</source>
        <translation>Elegir un script para componer su imagen de demo</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>Search the scripts folder again</source>
        <translation>Volver a buscar en la carpeta de scripts</translation>
    </message>
    <message>
        <source>Scripts from %1</source>
        <translation>Scripts de %1</translation>
    </message>
</context>
<context>
    <name>SheetPanel</name>
    <message>
        <source>Spritesheet</source>
        <translation>Hoja de sprites</translation>
    </message>
    <message>
        <source>Sprite sheet</source>
        <translation>Hoja de sprites</translation>
    </message>
    <message>
        <source>Alt+press on a pixel to select the colour that paints it</source>
        <translation>Alt+clic sobre un píxel para seleccionar el color que lo pinta</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>There is no colour-table entry %1; entries run from 0 to 255.</source>
        <translation>No existe la entrada %1 en la tabla de colores; las entradas van de 0 a 255.</translation>
    </message>
    <message>
        <source>There is no palette row %1; rows run from 0 to 15.</source>
        <translation>No existe la fila de paleta %1; las filas van de 0 a 15.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No sheet is open, so there is nothing to save.</source>
        <translation>No hay ninguna hoja abierta, así que no hay nada que guardar.</translation>
    </message>
    <message>
        <source>No sheet is open, so there is no colour table to change.</source>
        <translation>No hay ninguna hoja abierta, así que no hay ninguna tabla de colores que cambiar.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a palette holds at most 16.</source>
        <translation>El archivo de paleta tiene %1 colores; una paleta contiene 16 como máximo.</translation>
    </message>
    <message>
        <source>%1 needs a sheet of at least %2 bytes, so that both positions of the portrait band lie inside it; this one has %3 bytes and was not changed.</source>
        <translation>%1 necesita una hoja de al menos %2 bytes, para que las dos posiciones de la franja del retrato quepan en ella; esta tiene %3 bytes y no se ha modificado.</translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation>Convertir al nuevo tarsel</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>Volver al tarsel antiguo</translation>
    </message>
    <message>
        <source>A ramp runs from one entry to a later one; %1 is not before %2.</source>
        <translation>Un degradado va de una entrada a otra posterior; %1 no está antes de %2.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a colour table holds at most 256.</source>
        <translation>El archivo de paleta tiene %1 colores; una tabla de colores contiene 256 como máximo.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1.</source>
        <translation>la imagen de mapa de bits no es válida: %1.</translation>
    </message>
    <message>
        <source>The file is too short to be a sheet: it has %1 bytes, and a sheet needs at least %2 (its headers and 256-colour table).</source>
        <translation>el archivo es demasiado pequeño para ser una hoja: tiene %1 bytes, y una hoja necesita al menos %2 (sus cabeceras y su tabla de 256 colores).</translation>
    </message>
    <message>
        <source>The file is too large to be a sheet: it has %1 bytes, and a sheet can have at most %2.</source>
        <translation>el archivo es demasiado grande para ser una hoja: tiene %1 bytes, y una hoja puede tener como máximo %2.</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BM&quot;, so it is not a BMP file</source>
        <translation>el archivo no empieza por &quot;BM&quot;, así que no es un archivo BMP</translation>
    </message>
    <message>
        <source>its information header has %1 bytes, and a sheet has the 40-byte kind</source>
        <translation>su cabecera de información tiene %1 bytes, y la de una hoja es la de 40 bytes</translation>
    </message>
    <message>
        <source>it has %1 bits per pixel, and a sheet has 8</source>
        <translation>tiene %1 bits por píxel, y una hoja tiene 8</translation>
    </message>
    <message>
        <source>it is compressed (compression %1), and a sheet is not</source>
        <translation>está comprimido (compresión %1), y una hoja no lo está</translation>
    </message>
    <message>
        <source>its header gives %1 planes instead of 1</source>
        <translation>su cabecera indica %1 planos en lugar de 1</translation>
    </message>
    <message>
        <source>its header gives %1 colours, more than the 256 a colour table can hold</source>
        <translation>su cabecera indica %1 colores, más de los 256 que caben en una tabla de colores</translation>
    </message>
    <message>
        <source>its pixel bytes start at offset %1, and a sheet&apos;s start at %2</source>
        <translation>sus bytes de píxeles empiezan en el desplazamiento %1, y los de una hoja en el %2</translation>
    </message>
    <message>
        <source>its header gives a width of %1</source>
        <translation>su cabecera indica un ancho de %1</translation>
    </message>
    <message>
        <source>its header gives a height of %1</source>
        <translation>su cabecera indica un alto de %1</translation>
    </message>
    <message>
        <source>its header gives %1 × %2 pixels, which need %3 bytes of pixel rows, but the file holds only %4 after its colour table</source>
        <translation>su cabecera indica %1 × %2 píxeles, que necesitan %3 bytes de filas de píxeles, pero el archivo solo contiene %4 después de su tabla de colores</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Selected entry</source>
        <translation>Entrada seleccionada</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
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
        <translation>entrada %1 · paleta %2, entrada %3 · %4</translation>
    </message>
    <message>
        <source>%1 × %2, %3</source>
        <translation>%1 × %2, %3</translation>
    </message>
    <message>
        <source>old layout</source>
        <translation>disposición antigua</translation>
    </message>
    <message>
        <source>new layout</source>
        <translation>disposición nueva</translation>
    </message>
    <message>
        <source>unsaved changes</source>
        <translation>cambios sin guardar</translation>
    </message>
    <message>
        <source>no unsaved changes</source>
        <translation>sin cambios pendientes</translation>
    </message>
    <message>
        <source>1 unsaved step</source>
        <translation>1 paso sin guardar</translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved steps</source>
        <translation>
            <numerusform>%n paso sin guardar</numerusform>
            <numerusform>%n pasos sin guardar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Panels</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import palette...</source>
        <translation>&amp;Importar paleta...</translation>
    </message>
    <message>
        <source>&amp;Export palette...</source>
        <translation>&amp;Exportar paleta...</translation>
    </message>
    <message>
        <source>Import &amp;colour table...</source>
        <translation>Importar &amp;tabla de colores...</translation>
    </message>
    <message>
        <source>Export colour &amp;table...</source>
        <translation>Exportar tabla de c&amp;olores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Convert to new tarsel</source>
        <translation>&amp;Convertir al nuevo tarsel</translation>
    </message>
    <message>
        <source>&amp;Revert to old tarsel</source>
        <translation>&amp;Volver al tarsel antiguo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Pe&amp;gar</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>&amp;Adjust...</source>
        <translation>&amp;Ajustar...</translation>
    </message>
    <message>
        <source>&amp;Ramp</source>
        <translation>&amp;Degradado</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Intercambiar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>&amp;Old tarsel portrait mode</source>
        <translation>Modo de retrato del tarsel &amp;antiguo</translation>
    </message>
    <message>
        <source>&amp;Live demo</source>
        <translation>Demo en &amp;vivo</translation>
    </message>
    <message>
        <source>S&amp;cripts folder...</source>
        <translation>Carpeta de &amp;scripts...</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Restablecer disposición de paneles</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Ventanas</translation>
    </message>
    <message>
        <source>&amp;Spritesheet</source>
        <translation>&amp;Hoja de sprites</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>H&amp;istorial</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>S&amp;cripts</source>
        <translation>&amp;Scripts</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Ajustar...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation>Importar tabla de colores</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Importar tabla de colores</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Exportar tabla de colores</translation>
    </message>
    <message>
        <source>Export Colour Table</source>
        <translation>Exportar tabla de colores</translation>
    </message>
    <message>
        <source>Scripts Folder</source>
        <translation>Carpeta de scripts</translation>
    </message>
    <message>
        <source>There is no demo picture yet: choose a script in the Scripts panel first.</source>
        <translation>Todavía no hay ninguna imagen de demo: primero hay que elegir un script en el panel Scripts.</translation>
    </message>
    <message>
        <source>Save Demo Picture</source>
        <translation>Guardar imagen de demo</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP file (*.bmp)</source>
        <translation>Archivo BMP (*.bmp)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Sprite sheets (*.bmp)</source>
        <translation>Hojas de sprites (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation>Abrir hoja</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation>Guardar hoja como</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importar paleta</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importar paleta</translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is not there any more; it is taken off the recent sheets.</source>
        <translation>No se puede abrir &quot;%1&quot;: el archivo ya no existe; se quita de las hojas recientes.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <translation>&amp;Rehacer: %1</translation>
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
        <translation>Imagen ampliada</translation>
    </message>
    <message>
        <source>Press on a pixel to select its colour; Ctrl+wheel or + and - change the magnification</source>
        <translation>Pulsar sobre un píxel para seleccionar su color; Ctrl+rueda o + y - cambian la ampliación</translation>
    </message>
    <message>
        <source>Zoom position</source>
        <translation>Posición del zoom</translation>
    </message>
</context>
<context>
    <name>ZoomView</name>
    <message>
        <source>x %1, y %2 · outside the sheet</source>
        <translation>x %1, y %2 · fuera de la hoja</translation>
    </message>
    <message>
        <source>x %1, y %2 · index %3 (palette %4, entry %5) · %6</source>
        <translation>x %1, y %2 · índice %3 (paleta %4, entrada %5) · %6</translation>
    </message>
</context>
<context>
    <name>huevane::DemoRunner</name>
    <message>
        <source>No script has run yet: choose a script in the Scripts panel first.</source>
        <translation>Todavía no se ha ejecutado ningún script: primero hay que elegir uno en el panel Scripts.</translation>
    </message>
</context>
<context>
    <name>huevane::EditHistory</name>
    <message>
        <source>%1 (older steps dropped)</source>
        <translation>%1 (pasos anteriores descartados)</translation>
    </message>
</context>
<context>
    <name>huevane::PaletteEditor</name>
    <message>
        <source>Round Colour</source>
        <translation>Redondear color</translation>
    </message>
    <message>
        <source>Change Red</source>
        <translation>Cambiar rojo</translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation>Cambiar verde</translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation>Cambiar azul</translation>
    </message>
    <message>
        <source>Set Colour</source>
        <translation>Definir color</translation>
    </message>
    <message>
        <source>Enter Colour</source>
        <translation>Introducir color</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Tomar color</translation>
    </message>
</context>
<context>
    <name>huevane::SheetSession</name>
    <message>
        <source>%1 (recovered)</source>
        <translation>%1 (recuperado)</translation>
    </message>
    <message>
        <source>No sheet is open: open a sheet before &quot;%1&quot;.</source>
        <translation>No hay ninguna hoja abierta: hay que abrir una antes de usar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Copiar color</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Preview Palette %1</source>
        <translation>Vista previa de la paleta %1</translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation>Paleta nula</translation>
    </message>
    <message>
        <source>Null Palette</source>
        <translation>Paleta nula</translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation>Convertir al nuevo tarsel</translation>
    </message>
    <message>
        <source>Convert to New Tarsel</source>
        <translation>Convertir al nuevo tarsel</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>Volver al tarsel antiguo</translation>
    </message>
    <message>
        <source>Revert to Old Tarsel</source>
        <translation>Volver al tarsel antiguo</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importar paleta</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importar paleta</translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Ajustar...</translation>
    </message>
    <message>
        <source>Adjust Colours</source>
        <translation>Ajustar colores</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Swap Colours</source>
        <translation>Intercambiar colores</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste Colours</source>
        <translation>Pegar colores</translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation>Importar tabla de colores</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Importar tabla de colores</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Exportar tabla de colores</translation>
    </message>
</context>
</TS>
