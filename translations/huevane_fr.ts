<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>%1

A palette editor for 8-bit sprite sheets.
By the Huevane developers.
%2</source>
        <translation>%1

Un éditeur de palettes pour planches de sprites 8 bits.
Par les développeurs de Huevane.
%2</translation>
    </message>
</context>
<context>
    <name>AdjustColoursDialog</name>
    <message>
        <source>Adjust Colours</source>
        <translation>Ajuster les couleurs</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>ColourTools</name>
    <message>
        <source>Ramp</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Ramp needs at least three selected entries: select the two ends and one between (Shift or Ctrl and a press on the grid).</source>
        <translation>Le dégradé demande au moins trois entrées sélectionnées&#xa0;: sélectionnez les deux extrémités et une entre elles (Maj ou Ctrl et un appui sur la grille).</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Swap needs exactly two selected entries (Ctrl and a press on the grid adds one).</source>
        <translation>L&apos;échange demande exactement deux entrées sélectionnées (Ctrl et un appui sur la grille en ajoute une).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The clipboard holds no colour to paste: Paste takes lines of #RRGGBB, RRGGBB or &quot;R G B&quot;.</source>
        <translation>Le presse-papiers ne contient aucune couleur à coller&#xa0;: Coller accepte des lignes #RRGGBB, RRGGBB ou &quot;R G B&quot;.</translation>
    </message>
</context>
<context>
    <name>DemoPanel</name>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Compose the last script again, read anew, on the sheet as it is now</source>
        <translation>Recomposer le dernier script, relu depuis son fichier, sur la planche dans son état actuel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Write the demo picture to a PNG or BMP file</source>
        <translation>Écrire l&apos;image de démo dans un fichier PNG ou BMP</translation>
    </message>
    <message>
        <source>Demo picture</source>
        <translation>Image de démo</translation>
    </message>
</context>
<context>
    <name>Demos</name>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet itself.</source>
        <translation>Planche &quot;%1&quot; ignorée&#xa0;: son image &quot;%2&quot; serait écrite par-dessus la planche elle-même.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet &quot;%3&quot;.</source>
        <translation>Planche &quot;%1&quot; ignorée&#xa0;: son image &quot;%2&quot; serait écrite par-dessus la planche &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture would replace the one of &quot;%2&quot;.</source>
        <translation>Planche &quot;%1&quot; ignorée&#xa0;: son image remplacerait celle de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory for a demo picture of %1 × %2 pixels.</source>
        <translation>Mémoire insuffisante pour une image de démo de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>The script&apos;s &quot;Col(&quot; value gives 0 columns (a multiple of 256 leaves no column), so its cells cannot be laid out.</source>
        <translation>La valeur &quot;Col(&quot; du script donne 0 colonne (un multiple de 256 ne laisse aucune colonne)&#xa0;: ses cellules ne peuvent donc pas être disposées.</translation>
    </message>
    <message>
        <source>The demo picture would be %1 × %2 pixels, more than the %3 it may have on either side.</source>
        <translation>L&apos;image de démo ferait %1 × %2 pixels, plus que les %3 autorisés de chaque côté.</translation>
    </message>
    <message>
        <source>The script&apos;s commands would draw %1 pixels, more than the %2 that one demo may draw (64 times its canvas of %3 × %4).</source>
        <translation>Les commandes du script dessineraient %1 pixels, plus que les %2 qu&apos;une démo peut dessiner (64 fois son canevas de %3 × %4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no picture extension: use .bmp or .png.</source>
        <translation>&quot;%1&quot; n&apos;a pas d&apos;extension d&apos;image&#xa0;: utilisez .bmp ou .png.</translation>
    </message>
    <message>
        <source>The demo picture has no pixels (its width or height is 0), so there is nothing to save.</source>
        <translation>L&apos;image de démo n&apos;a aucun pixel (sa largeur ou sa hauteur vaut 0)&#xa0;: il n&apos;y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>the search stops after %1 scripts and folders</source>
        <translation>la recherche s&apos;arrête après %1 scripts et dossiers</translation>
    </message>
    <message>
        <source>folders more than %1 levels down are not searched</source>
        <translation>les dossiers situés à plus de %1 niveaux de profondeur ne sont pas parcourus</translation>
    </message>
    <message>
        <source>(list cut: %1)</source>
        <translation>(liste tronquée&#xa0;: %1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Fichier introuvable&#xa0;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The script has %1 bytes, more than the %2 a script may have.</source>
        <translation>Le script fait %1 octets, plus que les %2 autorisés pour un script.</translation>
    </message>
    <message>
        <source>Line %1 is command line %2 of the script, and a script may have at most %3 command lines.</source>
        <translation>La ligne %1 est la ligne de commande n° %2 du script, et un script peut avoir au plus %3 lignes de commande.</translation>
    </message>
    <message>
        <source>Line %1 of the script has no &quot;)&quot; after its &quot;(&quot;.</source>
        <translation>La ligne %1 du script n&apos;a pas de &quot;)&quot; après son &quot;(&quot;.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The demo picture of %1 × %2 pixels could not be encoded as PNG.</source>
        <translation>L&apos;image de démo de %1 × %2 pixels n&apos;a pas pu être encodée en PNG.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>it is now %1, not a regular file</source>
        <translation>c&apos;est maintenant %1, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a symbolic link that cannot be followed: %1</source>
        <translation>c&apos;est un lien symbolique qui ne peut pas être suivi&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>c&apos;est un lien symbolique vers &quot;%1&quot;, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2</source>
        <translation>c&apos;est un lien symbolique vers &quot;%1&quot;, qui est %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2, not a regular file</source>
        <translation>c&apos;est un lien symbolique vers &quot;%1&quot;, qui est %2, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>another file</source>
        <translation>un autre fichier</translation>
    </message>
    <message>
        <source>the name of its temporary file, &quot;%1&quot;, is taken by %2</source>
        <translation>le nom de son fichier temporaire, &quot;%1&quot;, est déjà pris par %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than the %2 it may have</source>
        <translation>le fichier fait %1 octets, plus que les %2 autorisés</translation>
    </message>
    <message>
        <source>the file is larger than the %1 bytes it may have</source>
        <translation>le fichier dépasse les %1 octets autorisés</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Colour table, 16 palettes of 16 colours</source>
        <translation>Table des couleurs, 16 palettes de 16 couleurs</translation>
    </message>
    <message>
        <source>palette %1, entry %2, #%3, %4 %5</source>
        <translation>palette %1, entrée %2, #%3, %4 %5</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>HuevaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The separator of thousands in counts such as &quot;1,078 bytes&quot;</extracomment>
        <translation>&#x202f;</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>Palette JASC</translation>
    </message>
    <message>
        <source>Adobe color table</source>
        <translation>Table des couleurs Adobe</translation>
    </message>
    <message>
        <source>Hex colours</source>
        <translation>Couleurs hexadécimales</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Fichiers de palette (%1)</translation>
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
        <translation>Appuyez pour sélectionner une couleur&#xa0;; le relâchement agit selon le mode (Édition, Copie case, Copie ligne)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valeur %1</translation>
    </message>
    <message>
        <source>Selected colour</source>
        <translation>Couleur sélectionnée</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>entry %1: %2 %3</source>
        <translation>entrée %1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Color Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Copie case</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copie ligne</translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation>Palette zéro</translation>
    </message>
    <message>
        <source>Press on a colour and release on a palette row to show the sheet in that palette</source>
        <translation>Appuyez sur une couleur et relâchez sur une ligne de palette pour afficher la planche dans cette palette</translation>
    </message>
    <message>
        <source>Drag from one colour to another to copy it</source>
        <translation>Faites glisser d&apos;une couleur vers une autre pour la copier</translation>
    </message>
    <message>
        <source>Drag from one palette row to another to copy all its 16 colours</source>
        <translation>Faites glisser d&apos;une ligne de palette vers une autre pour copier ses 16 couleurs</translation>
    </message>
    <message>
        <source>Return every pixel of the sheet to palette 0</source>
        <translation>Ramener tous les pixels de la planche à la palette 0</translation>
    </message>
    <message>
        <source>The selected colour: double-click to set it by number or hex code</source>
        <translation>La couleur sélectionnée&#xa0;: double-cliquez pour la saisir en nombres ou en code hexadécimal</translation>
    </message>
    <message>
        <source>Press or drag to give the selected colour the one here</source>
        <translation>Cliquez ou faites glisser pour donner à la couleur sélectionnée celle de cet endroit</translation>
    </message>
    <message>
        <source>%1 %2 (8-bit): drag to change the selected colour</source>
        <translation>%1 %2 (8 bits)&#xa0;: faites glisser pour modifier la couleur sélectionnée</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>Palette file line %1, byte %2: the control character 0x%3 has no place in a palette file.</source>
        <translation>Fichier de palette, ligne %1, octet %2&#xa0;: le caractère de contrôle 0x%3 n&apos;a pas sa place dans un fichier de palette.</translation>
    </message>
    <message>
        <source>The palette file holds no colours.</source>
        <translation>Le fichier de palette ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no palette file extension: use %2.</source>
        <translation>&quot;%1&quot; n&apos;a pas d&apos;extension de fichier de palette&#xa0;: utilisez %2.</translation>
    </message>
    <message>
        <source>An Adobe colour table has 768 or 772 bytes; this file has %1.</source>
        <translation>Une table des couleurs Adobe fait 768 ou 772 octets&#xa0;; ce fichier en fait %1.</translation>
    </message>
    <message>
        <source>The Adobe colour table says it has %1 colours, more than 256.</source>
        <translation>La table des couleurs Adobe annonce %1 couleurs, soit plus de 256.</translation>
    </message>
    <message>
        <source>a GIMP palette begins with &quot;GIMP Palette&quot;</source>
        <translation>une palette GIMP commence par &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour written RRGGBB</source>
        <translation>&quot;%1&quot; n&apos;est pas une couleur écrite RRGGBB</translation>
    </message>
    <message>
        <source>a JASC palette begins with &quot;JASC-PAL&quot;</source>
        <translation>une palette JASC commence par &quot;JASC-PAL&quot;</translation>
    </message>
    <message>
        <source>expected the version &quot;0100&quot;</source>
        <translation>la version &quot;0100&quot; était attendue</translation>
    </message>
    <message>
        <source>expected the number of colours</source>
        <translation>le nombre de couleurs était attendu</translation>
    </message>
    <message>
        <source>The JASC palette says it has %1 colours but lists %2.</source>
        <translation>La palette JASC annonce %1 couleurs mais en liste %2.</translation>
    </message>
    <message>
        <source>Palette file line %1: %2.</source>
        <translation>Fichier de palette, ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>expected three numbers, red, green and blue</source>
        <translation>trois nombres étaient attendus (rouge, vert et bleu)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel value from 0 to 255</source>
        <translation>&quot;%1&quot; n&apos;est pas une valeur de canal de 0 à 255</translation>
    </message>
</context>
<context>
    <name>PickerAccessible</name>
    <message>
        <source>Move left</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel left and picks there</source>
        <translation>Déplace le réticule d&apos;un pixel vers la gauche et y prend la couleur</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel right and picks there</source>
        <translation>Déplace le réticule d&apos;un pixel vers la droite et y prend la couleur</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel up and picks there</source>
        <translation>Déplace le réticule d&apos;un pixel vers le haut et y prend la couleur</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel down and picks there</source>
        <translation>Déplace le réticule d&apos;un pixel vers le bas et y prend la couleur</translation>
    </message>
    <message>
        <source>cross-hair at %1, %2</source>
        <translation>réticule en %1, %2</translation>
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
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vider la liste</translation>
    </message>
</context>
<context>
    <name>RecoveryEntry</name>
    <message>
        <source>Cannot write the recovery file &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;écrire le fichier de récupération &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>ce n&apos;est pas un fichier de récupération de Huevane</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>%1 has changed on disk since it was opened or saved.
</source>
        <translation>%1 a changé sur le disque depuis son ouverture ou son enregistrement.
</translation>
    </message>
    <message>
        <source>%1 is no longer on disk.
</source>
        <translation>%1 n&apos;est plus sur le disque.
</translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 (copie de %2)&#xa0;?</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>ce n&apos;est pas un fichier de récupération de Huevane</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>it has format version %1, not %2</source>
        <translation>son format est en version %1, et non %2</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>son en-tête est endommagé</translation>
    </message>
    <message>
        <source>it has bytes past its end</source>
        <translation>il contient des octets au-delà de sa fin</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>sa somme de contrôle ne correspond pas à son contenu</translation>
    </message>
    <message>
        <source>the sheet it holds is damaged: %1</source>
        <translation>la planche qu&apos;il contient est endommagée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot make the recovery folder &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer le dossier de récupération &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it could not be set aside and stays as it is.</source>
        <translation>Le fichier de récupération &quot;%1&quot; est inutilisable (%2)&#xa0;; il n&apos;a pas pu être mis de côté et reste tel quel.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it was set aside as &quot;%3&quot;.</source>
        <translation>Le fichier de récupération &quot;%1&quot; est inutilisable (%2)&#xa0;; il a été mis de côté sous le nom &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Cannot save &quot;%1&quot;: it is the open sheet; choose another name.</source>
        <translation>Impossible d&apos;enregistrer &quot;%1&quot;&#xa0;: c&apos;est la planche ouverte&#xa0;; choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>Script: %1, line %2</source>
        <translation>Script&#xa0;: %1, ligne %2</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Script&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ScriptsPanel</name>
    <message>
        <source>Choose a script to compose its demo picture</source>
        <translation>Choisissez un script pour composer son image de démo</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Search the scripts folder again</source>
        <translation>Parcourir à nouveau le dossier des scripts</translation>
    </message>
    <message>
        <source>Scripts from %1</source>
        <translation>Scripts du dossier %1</translation>
    </message>
</context>
<context>
    <name>SheetPanel</name>
    <message>
        <source>Spritesheet</source>
        <translation>Planche de sprites</translation>
    </message>
    <message>
        <source>Sprite sheet</source>
        <translation>Planche de sprites</translation>
    </message>
    <message>
        <source>Alt+press on a pixel to select the colour that paints it</source>
        <translation>Alt+clic sur un pixel pour sélectionner la couleur qui le peint</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>There is no colour-table entry %1; entries run from 0 to 255.</source>
        <translation>Il n&apos;y a pas d&apos;entrée %1 dans la table des couleurs&#xa0;; les entrées vont de 0 à 255.</translation>
    </message>
    <message>
        <source>There is no palette row %1; rows run from 0 to 15.</source>
        <translation>Il n&apos;y a pas de ligne de palette %1&#xa0;; les lignes vont de 0 à 15.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>No sheet is open, so there is nothing to save.</source>
        <translation>Aucune planche n&apos;est ouverte&#xa0;: il n&apos;y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>No sheet is open, so there is no colour table to change.</source>
        <translation>Aucune planche n&apos;est ouverte&#xa0;: il n&apos;y a pas de table des couleurs à modifier.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a palette holds at most 16.</source>
        <translation>Le fichier de palette contient %1 couleurs&#xa0;; une palette en contient au plus 16.</translation>
    </message>
    <message>
        <source>%1 needs a sheet of at least %2 bytes, so that both positions of the portrait band lie inside it; this one has %3 bytes and was not changed.</source>
        <translation>&quot;%1&quot; demande une planche d&apos;au moins %2 octets, pour que les deux positions de la bande du portrait y tiennent&#xa0;; celle-ci en fait %3 et n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation>Convertir vers le nouveau tarsel</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>Revenir à l&apos;ancien tarsel</translation>
    </message>
    <message>
        <source>A ramp runs from one entry to a later one; %1 is not before %2.</source>
        <translation>Un dégradé va d&apos;une entrée à une entrée suivante&#xa0;; %1 n&apos;est pas avant %2.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a colour table holds at most 256.</source>
        <translation>Le fichier de palette contient %1 couleurs&#xa0;; une table des couleurs en contient au plus 256.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1.</source>
        <translation>l&apos;image bitmap n&apos;est pas valide&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is too short to be a sheet: it has %1 bytes, and a sheet needs at least %2 (its headers and 256-colour table).</source>
        <translation>le fichier est trop court pour être une planche&#xa0;: il fait %1 octets, et une planche en demande au moins %2 (ses en-têtes et sa table de 256 couleurs).</translation>
    </message>
    <message>
        <source>The file is too large to be a sheet: it has %1 bytes, and a sheet can have at most %2.</source>
        <translation>le fichier est trop volumineux pour être une planche&#xa0;: il fait %1 octets, et une planche peut en faire au plus %2.</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BM&quot;, so it is not a BMP file</source>
        <translation>le fichier ne commence pas par &quot;BM&quot;&#xa0;: ce n&apos;est donc pas un fichier BMP</translation>
    </message>
    <message>
        <source>its information header has %1 bytes, and a sheet has the 40-byte kind</source>
        <translation>son en-tête d&apos;information fait %1 octets, alors que celui d&apos;une planche en fait 40</translation>
    </message>
    <message>
        <source>it has %1 bits per pixel, and a sheet has 8</source>
        <translation>elle a %1 bits par pixel, alors qu&apos;une planche en a 8</translation>
    </message>
    <message>
        <source>it is compressed (compression %1), and a sheet is not</source>
        <translation>elle est compressée (compression %1), alors qu&apos;une planche ne l&apos;est pas</translation>
    </message>
    <message>
        <source>its header gives %1 planes instead of 1</source>
        <translation>son en-tête indique %1 plans au lieu de 1</translation>
    </message>
    <message>
        <source>its header gives %1 colours, more than the 256 a colour table can hold</source>
        <translation>son en-tête indique %1 couleurs, plus que les 256 qu&apos;une table des couleurs peut contenir</translation>
    </message>
    <message>
        <source>its pixel bytes start at offset %1, and a sheet&apos;s start at %2</source>
        <translation>ses octets de pixels commencent à la position %1, alors que ceux d&apos;une planche commencent à %2</translation>
    </message>
    <message>
        <source>its header gives a width of %1</source>
        <translation>son en-tête indique une largeur de %1</translation>
    </message>
    <message>
        <source>its header gives a height of %1</source>
        <translation>son en-tête indique une hauteur de %1</translation>
    </message>
    <message>
        <source>its header gives %1 × %2 pixels, which need %3 bytes of pixel rows, but the file holds only %4 after its colour table</source>
        <translation>son en-tête indique %1 × %2 pixels, qui demandent %3 octets de lignes de pixels, mais le fichier n&apos;en contient que %4 après sa table des couleurs</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Selected entry</source>
        <translation>Entrée sélectionnée</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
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
        <translation>entrée %1 · palette %2, entrée %3 · %4</translation>
    </message>
    <message>
        <source>%1 × %2, %3</source>
        <translation>%1 × %2, %3</translation>
    </message>
    <message>
        <source>old layout</source>
        <translation>ancienne disposition</translation>
    </message>
    <message>
        <source>new layout</source>
        <translation>nouvelle disposition</translation>
    </message>
    <message>
        <source>unsaved changes</source>
        <translation>modifications non enregistrées</translation>
    </message>
    <message>
        <source>no unsaved changes</source>
        <translation>aucune modification non enregistrée</translation>
    </message>
    <message>
        <source>1 unsaved step</source>
        <translation>1 étape non enregistrée</translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved steps</source>
        <translation>
            <numerusform>%n étape non enregistrée</numerusform>
            <numerusform>%n étapes non enregistrées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Panels</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À p&amp;ropos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Planches &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import palette...</source>
        <translation>&amp;Importer une palette...</translation>
    </message>
    <message>
        <source>&amp;Export palette...</source>
        <translation>E&amp;xporter la palette...</translation>
    </message>
    <message>
        <source>Import &amp;colour table...</source>
        <translation>Importer la &amp;table des couleurs...</translation>
    </message>
    <message>
        <source>Export colour &amp;table...</source>
        <translation>Exporter la table des &amp;couleurs...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Convert to new tarsel</source>
        <translation>Con&amp;vertir vers le nouveau tarsel</translation>
    </message>
    <message>
        <source>&amp;Revert to old tarsel</source>
        <translation>Revenir à l&apos;ancien &amp;tarsel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>&amp;Adjust...</source>
        <translation>&amp;Ajuster...</translation>
    </message>
    <message>
        <source>&amp;Ramp</source>
        <translation>&amp;Dégradé</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>É&amp;changer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Old tarsel portrait mode</source>
        <translation>Mode portrait &amp;ancien tarsel</translation>
    </message>
    <message>
        <source>&amp;Live demo</source>
        <translation>Démo en &amp;direct</translation>
    </message>
    <message>
        <source>S&amp;cripts folder...</source>
        <translation>Dossier des &amp;scripts...</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Réinitialiser l&apos;agencement</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>Fe&amp;nêtres</translation>
    </message>
    <message>
        <source>&amp;Spritesheet</source>
        <translation>&amp;Planche de sprites</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>P&amp;alette</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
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
        <translation>&amp;Démo</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Ajuster...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation>Importer la table des couleurs</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Importer la table des couleurs</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Exporter la table des couleurs</translation>
    </message>
    <message>
        <source>Export Colour Table</source>
        <translation>Exporter la table des couleurs</translation>
    </message>
    <message>
        <source>Scripts Folder</source>
        <translation>Dossier des scripts</translation>
    </message>
    <message>
        <source>There is no demo picture yet: choose a script in the Scripts panel first.</source>
        <translation>Il n&apos;y a pas encore d&apos;image de démo&#xa0;: choisissez d&apos;abord un script dans le panneau Scripts.</translation>
    </message>
    <message>
        <source>Save Demo Picture</source>
        <translation>Enregistrer l&apos;image de démo</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP file (*.bmp)</source>
        <translation>Fichier BMP (*.bmp)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Sprite sheets (*.bmp)</source>
        <translation>Planches de sprites (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation>Ouvrir une planche</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation>Enregistrer la planche sous</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importer une palette</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importer une palette</translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is not there any more; it is taken off the recent sheets.</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot;&#xa0;: le fichier n&apos;existe plus&#xa0;; il est retiré des planches récentes.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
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
        <translation>Image agrandie</translation>
    </message>
    <message>
        <source>Press on a pixel to select its colour; Ctrl+wheel or + and - change the magnification</source>
        <translation>Cliquez sur un pixel pour sélectionner sa couleur&#xa0;; Ctrl+molette ou + et - changent le grossissement</translation>
    </message>
    <message>
        <source>Zoom position</source>
        <translation>Position dans le zoom</translation>
    </message>
</context>
<context>
    <name>ZoomView</name>
    <message>
        <source>x %1, y %2 · outside the sheet</source>
        <translation>x %1, y %2 · hors de la planche</translation>
    </message>
    <message>
        <source>x %1, y %2 · index %3 (palette %4, entry %5) · %6</source>
        <translation>x %1, y %2 · index %3 (palette %4, entrée %5) · %6</translation>
    </message>
</context>
<context>
    <name>huevane::DemoRunner</name>
    <message>
        <source>No script has run yet: choose a script in the Scripts panel first.</source>
        <translation>Aucun script n&apos;a encore été exécuté&#xa0;: choisissez d&apos;abord un script dans le panneau Scripts.</translation>
    </message>
</context>
<context>
    <name>huevane::EditHistory</name>
    <message>
        <source>%1 (older steps dropped)</source>
        <translation>%1 (étapes plus anciennes supprimées)</translation>
    </message>
</context>
<context>
    <name>huevane::PaletteEditor</name>
    <message>
        <source>Round Colour</source>
        <translation>Arrondi de la couleur</translation>
    </message>
    <message>
        <source>Change Red</source>
        <translation>Modification du rouge</translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation>Modification du vert</translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation>Modification du bleu</translation>
    </message>
    <message>
        <source>Set Colour</source>
        <translation>Définition de la couleur</translation>
    </message>
    <message>
        <source>Enter Colour</source>
        <translation>Saisie de la couleur</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Couleur du sélecteur</translation>
    </message>
</context>
<context>
    <name>huevane::SheetSession</name>
    <message>
        <source>%1 (recovered)</source>
        <translation>%1 (récupéré)</translation>
    </message>
    <message>
        <source>No sheet is open: open a sheet before &quot;%1&quot;.</source>
        <translation>Aucune planche n&apos;est ouverte&#xa0;: ouvrez une planche avant &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Copie d&apos;une entrée</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copie d&apos;une ligne</translation>
    </message>
    <message>
        <source>Preview Palette %1</source>
        <translation>Aperçu en palette %1</translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation>Palette zéro</translation>
    </message>
    <message>
        <source>Null Palette</source>
        <translation>Palette zéro</translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation>Convertir vers le nouveau tarsel</translation>
    </message>
    <message>
        <source>Convert to New Tarsel</source>
        <translation>Conversion vers le nouveau tarsel</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>Revenir à l&apos;ancien tarsel</translation>
    </message>
    <message>
        <source>Revert to Old Tarsel</source>
        <translation>Retour à l&apos;ancien tarsel</translation>
    </message>
    <message>
        <source>Import palette</source>
        <translation>Importer une palette</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importation de palette</translation>
    </message>
    <message>
        <source>Export palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Ajuster...</translation>
    </message>
    <message>
        <source>Adjust Colours</source>
        <translation>Ajustement des couleurs</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Swap Colours</source>
        <translation>Échange de couleurs</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste Colours</source>
        <translation>Collage de couleurs</translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation>Importer la table des couleurs</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Importation de la table des couleurs</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Exporter la table des couleurs</translation>
    </message>
</context>
</TS>
