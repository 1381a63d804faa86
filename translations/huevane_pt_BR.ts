<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>%1

A palette editor for 8-bit sprite sheets.
By the Huevane developers.
%2</source>
        <translation>%1

Um editor de paletas para folhas de sprites de 8 bits.
Pelos desenvolvedores do Huevane.
%2</translation>
    </message>
</context>
<context>
    <name>AdjustColoursDialog</name>
    <message>
        <source>Adjust Colours</source>
        <translation>Ajustar cores</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidade</translation>
    </message>
</context>
<context>
    <name>ColourTools</name>
    <message>
        <source>Ramp</source>
        <translation>Degradê</translation>
    </message>
    <message>
        <source>Ramp needs at least three selected entries: select the two ends and one between (Shift or Ctrl and a press on the grid).</source>
        <translation>O degradê precisa de pelo menos três entradas selecionadas: selecione as duas pontas e uma entre elas (Shift ou Ctrl e um clique na grade).</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Swap needs exactly two selected entries (Ctrl and a press on the grid adds one).</source>
        <translation>A troca precisa de exatamente duas entradas selecionadas (Ctrl e um clique na grade adicionam uma).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>The clipboard holds no colour to paste: Paste takes lines of #RRGGBB, RRGGBB or &quot;R G B&quot;.</source>
        <translation>A área de transferência não contém nenhuma cor para colar: Colar aceita linhas de #RRGGBB, RRGGBB ou &quot;R G B&quot;.</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Compose the last script again, read anew, on the sheet as it is now</source>
        <translation>Ler de novo o último script e compô-lo sobre a folha como ela está agora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Write the demo picture to a PNG or BMP file</source>
        <translation>Salvar a imagem da demo em um arquivo PNG ou BMP</translation>
    </message>
    <message>
        <source>Demo picture</source>
        <translation>Imagem da demo</translation>
    </message>
</context>
<context>
    <name>Demos</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet itself.</source>
        <translation>&quot;%1&quot; ignorada: sua imagem &quot;%2&quot; seria gravada sobre a própria folha.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture &quot;%2&quot; would be written over the sheet &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; ignorada: sua imagem &quot;%2&quot; seria gravada sobre a folha &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: its picture would replace the one of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; ignorada: sua imagem substituiria a de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory for a demo picture of %1 × %2 pixels.</source>
        <translation>Não há memória suficiente para uma imagem de demo de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>The script&apos;s &quot;Col(&quot; value gives 0 columns (a multiple of 256 leaves no column), so its cells cannot be laid out.</source>
        <translation>O valor de &quot;Col(&quot; do script dá 0 colunas (um múltiplo de 256 não deixa nenhuma coluna), então suas células não podem ser dispostas.</translation>
    </message>
    <message>
        <source>The demo picture would be %1 × %2 pixels, more than the %3 it may have on either side.</source>
        <translation>A imagem da demo teria %1 × %2 pixels, mais do que os %3 que ela pode ter em cada lado.</translation>
    </message>
    <message>
        <source>The script&apos;s commands would draw %1 pixels, more than the %2 that one demo may draw (64 times its canvas of %3 × %4).</source>
        <translation>Os comandos do script desenhariam %1 pixels, mais do que os %2 que uma demo pode desenhar (64 vezes a sua tela de %3 × %4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no picture extension: use .bmp or .png.</source>
        <translation>&quot;%1&quot; não tem extensão de imagem: use .bmp ou .png.</translation>
    </message>
    <message>
        <source>The demo picture has no pixels (its width or height is 0), so there is nothing to save.</source>
        <translation>A imagem da demo não tem pixels (sua largura ou altura é 0), então não há nada para salvar.</translation>
    </message>
    <message>
        <source>the search stops after %1 scripts and folders</source>
        <translation>a busca para depois de %1 scripts e pastas</translation>
    </message>
    <message>
        <source>folders more than %1 levels down are not searched</source>
        <translation>pastas a mais de %1 níveis de profundidade não são pesquisadas</translation>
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
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Arquivo não encontrado: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The script has %1 bytes, more than the %2 a script may have.</source>
        <translation>O script tem %1 bytes, mais do que os %2 que um script pode ter.</translation>
    </message>
    <message>
        <source>Line %1 is command line %2 of the script, and a script may have at most %3 command lines.</source>
        <translation>A linha %1 é a linha de comando número %2 do script, e um script pode ter no máximo %3 linhas de comando.</translation>
    </message>
    <message>
        <source>Line %1 of the script has no &quot;)&quot; after its &quot;(&quot;.</source>
        <translation>A linha %1 do script não tem &quot;)&quot; depois do seu &quot;(&quot;.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The demo picture of %1 × %2 pixels could not be encoded as PNG.</source>
        <translation>Não foi possível codificar como PNG a imagem da demo de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>um arquivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caractere</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de bloco</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>it is now %1, not a regular file</source>
        <translation>agora é %1, e não um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>é %1, e não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is a symbolic link that cannot be followed: %1</source>
        <translation>é um link simbólico que não pode ser seguido: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>é um link simbólico para &quot;%1&quot;, que não existe</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2</source>
        <translation>é um link simbólico para &quot;%1&quot;, que é %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which is %2, not a regular file</source>
        <translation>é um link simbólico para &quot;%1&quot;, que é %2, e não um arquivo comum</translation>
    </message>
    <message>
        <source>another file</source>
        <translation>outro arquivo</translation>
    </message>
    <message>
        <source>the name of its temporary file, &quot;%1&quot;, is taken by %2</source>
        <translation>o nome do seu arquivo temporário, &quot;%1&quot;, já está ocupado por %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Não foi possível abrir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than the %2 it may have</source>
        <translation>o arquivo tem %1 bytes, mais do que os %2 permitidos</translation>
    </message>
    <message>
        <source>the file is larger than the %1 bytes it may have</source>
        <translation>o arquivo é maior do que os %1 bytes permitidos</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Colour table, 16 palettes of 16 colours</source>
        <translation>Tabela de cores, 16 paletas de 16 cores</translation>
    </message>
    <message>
        <source>palette %1, entry %2, #%3, %4 %5</source>
        <translation>paleta %1, entrada %2, #%3, %4 %5</translation>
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
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>HuevaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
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
        <translation>Paleta do GIMP</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>Paleta JASC</translation>
    </message>
    <message>
        <source>Adobe color table</source>
        <translation>Tabela de cores da Adobe</translation>
    </message>
    <message>
        <source>Hex colours</source>
        <translation>Cores hexadecimais</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Arquivos de paleta (%1)</translation>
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
        <translation>Clique para selecionar uma cor; ao soltar, age conforme o modo (Editar cor, Copiar cor, Copiar linha)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Cor selecionada</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>entry %1: %2 %3</source>
        <translation>entrada %1: %2 %3</translation>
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
        <translation>Editar cor</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Copiar cor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Null palette</source>
        <translation>Paleta nula</translation>
    </message>
    <message>
        <source>Press on a colour and release on a palette row to show the sheet in that palette</source>
        <translation>Pressione sobre uma cor e solte sobre a linha de uma paleta para ver a folha nessa paleta</translation>
    </message>
    <message>
        <source>Drag from one colour to another to copy it</source>
        <translation>Arraste de uma cor para outra para copiá-la</translation>
    </message>
    <message>
        <source>Drag from one palette row to another to copy all its 16 colours</source>
        <translation>Arraste da linha de uma paleta para outra para copiar todas as suas 16 cores</translation>
    </message>
    <message>
        <source>Return every pixel of the sheet to palette 0</source>
        <translation>Devolver todos os pixels da folha à paleta 0</translation>
    </message>
    <message>
        <source>The selected colour: double-click to set it by number or hex code</source>
        <translation>A cor selecionada: clique duas vezes para defini-la por número ou código hexadecimal</translation>
    </message>
    <message>
        <source>Press or drag to give the selected colour the one here</source>
        <translation>Clique ou arraste para dar à cor selecionada a cor deste ponto</translation>
    </message>
    <message>
        <source>%1 %2 (8-bit): drag to change the selected colour</source>
        <translation>%1 %2 (8 bits): arraste para alterar a cor selecionada</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>Palette file line %1, byte %2: the control character 0x%3 has no place in a palette file.</source>
        <translation>Arquivo de paleta, linha %1, byte %2: o caractere de controle 0x%3 não pode aparecer em um arquivo de paleta.</translation>
    </message>
    <message>
        <source>The palette file holds no colours.</source>
        <translation>O arquivo de paleta não contém nenhuma cor.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no palette file extension: use %2.</source>
        <translation>&quot;%1&quot; não tem extensão de arquivo de paleta: use %2.</translation>
    </message>
    <message>
        <source>An Adobe colour table has 768 or 772 bytes; this file has %1.</source>
        <translation>Uma tabela de cores da Adobe tem 768 ou 772 bytes; este arquivo tem %1.</translation>
    </message>
    <message>
        <source>The Adobe colour table says it has %1 colours, more than 256.</source>
        <translation>A tabela de cores da Adobe diz ter %1 cores, mais de 256.</translation>
    </message>
    <message>
        <source>a GIMP palette begins with &quot;GIMP Palette&quot;</source>
        <translation>uma paleta do GIMP começa com &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour written RRGGBB</source>
        <translation>&quot;%1&quot; não é uma cor escrita como RRGGBB</translation>
    </message>
    <message>
        <source>a JASC palette begins with &quot;JASC-PAL&quot;</source>
        <translation>uma paleta JASC começa com &quot;JASC-PAL&quot;</translation>
    </message>
    <message>
        <source>expected the version &quot;0100&quot;</source>
        <translation>era esperada a versão &quot;0100&quot;</translation>
    </message>
    <message>
        <source>expected the number of colours</source>
        <translation>era esperado o número de cores</translation>
    </message>
    <message>
        <source>The JASC palette says it has %1 colours but lists %2.</source>
        <translation>A paleta JASC diz ter %1 cores, mas lista %2.</translation>
    </message>
    <message>
        <source>Palette file line %1: %2.</source>
        <translation>Arquivo de paleta, linha %1: %2.</translation>
    </message>
    <message>
        <source>expected three numbers, red, green and blue</source>
        <translation>eram esperados três números: vermelho, verde e azul</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel value from 0 to 255</source>
        <translation>&quot;%1&quot; não é um valor de canal de 0 a 255</translation>
    </message>
</context>
<context>
    <name>PickerAccessible</name>
    <message>
        <source>Move left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel left and picks there</source>
        <translation>Move a mira um pixel para a esquerda e captura a cor desse ponto</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel right and picks there</source>
        <translation>Move a mira um pixel para a direita e captura a cor desse ponto</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel up and picks there</source>
        <translation>Move a mira um pixel para cima e captura a cor desse ponto</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Moves the cross-hair one pixel down and picks there</source>
        <translation>Move a mira um pixel para baixo e captura a cor desse ponto</translation>
    </message>
    <message>
        <source>cross-hair at %1, %2</source>
        <translation>mira em %1, %2</translation>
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
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Limpar lista</translation>
    </message>
</context>
<context>
    <name>RecoveryEntry</name>
    <message>
        <source>Cannot write the recovery file &quot;%1&quot;: %2.</source>
        <translation>Não foi possível gravar o arquivo de recuperação &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>não é um arquivo de recuperação do Huevane</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>%1 has changed on disk since it was opened or saved.
</source>
        <translation>%1 foi alterado no disco desde que foi aberto ou salvo.
</translation>
    </message>
    <message>
        <source>%1 is no longer on disk.
</source>
        <translation>%1 não está mais no disco.
</translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Recuperar as alterações não salvas em %1 (%2)?</translation>
    </message>
    <message>
        <source>it is not a Huevane recovery file</source>
        <translation>não é um arquivo de recuperação do Huevane</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está truncado</translation>
    </message>
    <message>
        <source>it has format version %1, not %2</source>
        <translation>tem a versão de formato %1, e não %2</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>seu cabeçalho está danificado</translation>
    </message>
    <message>
        <source>it has bytes past its end</source>
        <translation>tem bytes além do seu fim</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>sua soma de verificação não corresponde ao conteúdo</translation>
    </message>
    <message>
        <source>the sheet it holds is damaged: %1</source>
        <translation>a folha que ele contém está danificada: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot make the recovery folder &quot;%1&quot;: %2.</source>
        <translation>Não foi possível criar a pasta de recuperação &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it could not be set aside and stays as it is.</source>
        <translation>O arquivo de recuperação &quot;%1&quot; não pode ser usado (%2); não foi possível renomeá-lo e ele fica como está.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used (%2); it was set aside as &quot;%3&quot;.</source>
        <translation>O arquivo de recuperação &quot;%1&quot; não pode ser usado (%2); ele foi renomeado para &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Cannot save &quot;%1&quot;: it is the open sheet; choose another name.</source>
        <translation>Não é possível salvar &quot;%1&quot;: é a folha aberta; escolha outro nome.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>Script: %1, line %2</source>
        <translation>Script: %1, linha %2</translation>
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
        <translation>Escolha um script para compor a imagem da demo</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>Search the scripts folder again</source>
        <translation>Procurar de novo na pasta de scripts</translation>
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
        <translation>Folha de sprites</translation>
    </message>
    <message>
        <source>Sprite sheet</source>
        <translation>Folha de sprites</translation>
    </message>
    <message>
        <source>Alt+press on a pixel to select the colour that paints it</source>
        <translation>Alt+clique em um pixel para selecionar a cor que o pinta</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>There is no colour-table entry %1; entries run from 0 to 255.</source>
        <translation>Não existe a entrada %1 na tabela de cores; as entradas vão de 0 a 255.</translation>
    </message>
    <message>
        <source>There is no palette row %1; rows run from 0 to 15.</source>
        <translation>Não existe a linha de paleta %1; as linhas vão de 0 a 15.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No sheet is open, so there is nothing to save.</source>
        <translation>Nenhuma folha está aberta, então não há nada para salvar.</translation>
    </message>
    <message>
        <source>No sheet is open, so there is no colour table to change.</source>
        <translation>Nenhuma folha está aberta, então não há tabela de cores para alterar.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a palette holds at most 16.</source>
        <translation>O arquivo de paleta tem %1 cores; uma paleta comporta no máximo 16.</translation>
    </message>
    <message>
        <source>%1 needs a sheet of at least %2 bytes, so that both positions of the portrait band lie inside it; this one has %3 bytes and was not changed.</source>
        <translation>%1 precisa de uma folha de pelo menos %2 bytes, para que as duas posições da faixa do retrato caibam nela; esta tem %3 bytes e não foi alterada.</translation>
    </message>
    <message>
        <source>Convert to new tarsel</source>
        <translation>Converter para o novo tarsel</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>Reverter para o tarsel antigo</translation>
    </message>
    <message>
        <source>A ramp runs from one entry to a later one; %1 is not before %2.</source>
        <translation>Um degradê vai de uma entrada a outra posterior; %1 não vem antes de %2.</translation>
    </message>
    <message>
        <source>The palette file has %1 colours; a colour table holds at most 256.</source>
        <translation>O arquivo de paleta tem %1 cores; uma tabela de cores comporta no máximo 256.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1.</source>
        <translation>a imagem bitmap não é válida: %1.</translation>
    </message>
    <message>
        <source>The file is too short to be a sheet: it has %1 bytes, and a sheet needs at least %2 (its headers and 256-colour table).</source>
        <translation>o arquivo é pequeno demais para ser uma folha: tem %1 bytes, e uma folha precisa de pelo menos %2 (seus cabeçalhos e a tabela de 256 cores).</translation>
    </message>
    <message>
        <source>The file is too large to be a sheet: it has %1 bytes, and a sheet can have at most %2.</source>
        <translation>o arquivo é grande demais para ser uma folha: tem %1 bytes, e uma folha pode ter no máximo %2.</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BM&quot;, so it is not a BMP file</source>
        <translation>o arquivo não começa com &quot;BM&quot;, portanto não é um arquivo BMP</translation>
    </message>
    <message>
        <source>its information header has %1 bytes, and a sheet has the 40-byte kind</source>
        <translation>seu cabeçalho de informações tem %1 bytes, e o de uma folha é o de 40 bytes</translation>
    </message>
    <message>
        <source>it has %1 bits per pixel, and a sheet has 8</source>
        <translation>tem %1 bits por pixel, e uma folha tem 8</translation>
    </message>
    <message>
        <source>it is compressed (compression %1), and a sheet is not</source>
        <translation>está compactado (compactação %1), e uma folha não é compactada</translation>
    </message>
    <message>
        <source>its header gives %1 planes instead of 1</source>
        <translation>seu cabeçalho indica %1 planos em vez de 1</translation>
    </message>
    <message>
        <source>its header gives %1 colours, more than the 256 a colour table can hold</source>
        <translation>seu cabeçalho indica %1 cores, mais do que as 256 que cabem em uma tabela de cores</translation>
    </message>
    <message>
        <source>its pixel bytes start at offset %1, and a sheet&apos;s start at %2</source>
        <translation>seus bytes de pixels começam no deslocamento %1, e os de uma folha no %2</translation>
    </message>
    <message>
        <source>its header gives a width of %1</source>
        <translation>seu cabeçalho indica uma largura de %1</translation>
    </message>
    <message>
        <source>its header gives a height of %1</source>
        <translation>seu cabeçalho indica uma altura de %1</translation>
    </message>
    <message>
        <source>its header gives %1 × %2 pixels, which need %3 bytes of pixel rows, but the file holds only %4 after its colour table</source>
        <translation>seu cabeçalho indica %1 × %2 pixels, que precisam de %3 bytes de linhas de pixels, mas o arquivo só contém %4 depois da tabela de cores</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Selected entry</source>
        <translation>Entrada selecionada</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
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
        <translation>layout antigo</translation>
    </message>
    <message>
        <source>new layout</source>
        <translation>layout novo</translation>
    </message>
    <message>
        <source>unsaved changes</source>
        <translation>alterações não salvas</translation>
    </message>
    <message>
        <source>no unsaved changes</source>
        <translation>nenhuma alteração pendente</translation>
    </message>
    <message>
        <source>1 unsaved step</source>
        <translation>1 passo não salvo</translation>
    </message>
    <message numerus="yes">
        <source>%n unsaved steps</source>
        <translation>
            <numerusform>%n passo não salvo</numerusform>
            <numerusform>%n passos não salvos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Panels</source>
        <translation>Painéis</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir rece&amp;nte</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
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
        <translation>Importar &amp;tabela de cores...</translation>
    </message>
    <message>
        <source>Export colour &amp;table...</source>
        <translation>Exportar tabela de c&amp;ores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Convert to new tarsel</source>
        <translation>&amp;Converter para o novo tarsel</translation>
    </message>
    <message>
        <source>&amp;Revert to old tarsel</source>
        <translation>&amp;Reverter para o tarsel antigo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Re&amp;fazer</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Cores</translation>
    </message>
    <message>
        <source>&amp;Adjust...</source>
        <translation>&amp;Ajustar...</translation>
    </message>
    <message>
        <source>&amp;Ramp</source>
        <translation>&amp;Degradê</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Trocar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Co&amp;nfigurações</translation>
    </message>
    <message>
        <source>&amp;Old tarsel portrait mode</source>
        <translation>Modo de retrato do tarsel &amp;antigo</translation>
    </message>
    <message>
        <source>&amp;Live demo</source>
        <translation>Demo ao &amp;vivo</translation>
    </message>
    <message>
        <source>S&amp;cripts folder...</source>
        <translation>Pasta de &amp;scripts...</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Redefinir layout dos painéis</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Janelas</translation>
    </message>
    <message>
        <source>&amp;Spritesheet</source>
        <translation>&amp;Folha de sprites</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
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
        <translation>Memória insuficiente.</translation>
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
        <translation>Importar tabela de cores</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Importar tabela de cores</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Exportar tabela de cores</translation>
    </message>
    <message>
        <source>Export Colour Table</source>
        <translation>Exportar tabela de cores</translation>
    </message>
    <message>
        <source>Scripts Folder</source>
        <translation>Pasta de scripts</translation>
    </message>
    <message>
        <source>There is no demo picture yet: choose a script in the Scripts panel first.</source>
        <translation>Ainda não há imagem de demo: escolha primeiro um script no painel Scripts.</translation>
    </message>
    <message>
        <source>Save Demo Picture</source>
        <translation>Salvar imagem da demo</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP file (*.bmp)</source>
        <translation>Arquivo BMP (*.bmp)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Sprite sheets (*.bmp)</source>
        <translation>Folhas de sprites (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open Sheet</source>
        <translation>Abrir folha</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save Sheet As</source>
        <translation>Salvar folha como</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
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
        <translation>Não foi possível abrir &quot;%1&quot;: o arquivo não existe mais; ele foi retirado das folhas recentes.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <translation>Re&amp;fazer: %1</translation>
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
        <translation>Imagem ampliada</translation>
    </message>
    <message>
        <source>Press on a pixel to select its colour; Ctrl+wheel or + and - change the magnification</source>
        <translation>Clique em um pixel para selecionar a cor dele; Ctrl+roda do mouse ou + e - alteram a ampliação</translation>
    </message>
    <message>
        <source>Zoom position</source>
        <translation>Posição do zoom</translation>
    </message>
</context>
<context>
    <name>ZoomView</name>
    <message>
        <source>x %1, y %2 · outside the sheet</source>
        <translation>x %1, y %2 · fora da folha</translation>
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
        <translation>Nenhum script foi executado ainda: escolha primeiro um script no painel Scripts.</translation>
    </message>
</context>
<context>
    <name>huevane::EditHistory</name>
    <message>
        <source>%1 (older steps dropped)</source>
        <translation>%1 (passos mais antigos descartados)</translation>
    </message>
</context>
<context>
    <name>huevane::PaletteEditor</name>
    <message>
        <source>Round Colour</source>
        <translation>Arredondar cor</translation>
    </message>
    <message>
        <source>Change Red</source>
        <translation>Alterar vermelho</translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation>Alterar verde</translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation>Alterar azul</translation>
    </message>
    <message>
        <source>Set Colour</source>
        <translation>Definir cor</translation>
    </message>
    <message>
        <source>Enter Colour</source>
        <translation>Inserir cor</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Capturar cor</translation>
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
        <translation>Nenhuma folha está aberta: abra uma folha antes de usar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Copy Single</source>
        <translation>Copiar cor</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Preview Palette %1</source>
        <translation>Pré-visualização da paleta %1</translation>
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
        <translation>Converter para o novo tarsel</translation>
    </message>
    <message>
        <source>Convert to New Tarsel</source>
        <translation>Converter para o novo tarsel</translation>
    </message>
    <message>
        <source>Revert to old tarsel</source>
        <translation>Reverter para o tarsel antigo</translation>
    </message>
    <message>
        <source>Revert to Old Tarsel</source>
        <translation>Reverter para o tarsel antigo</translation>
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
        <translation>Ajustar cores</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Degradê</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Swap Colours</source>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste Colours</source>
        <translation>Colar cores</translation>
    </message>
    <message>
        <source>Import colour table</source>
        <translation>Importar tabela de cores</translation>
    </message>
    <message>
        <source>Import Colour Table</source>
        <translation>Importar tabela de cores</translation>
    </message>
    <message>
        <source>Export colour table</source>
        <translation>Exportar tabela de cores</translation>
    </message>
</context>
</TS>
