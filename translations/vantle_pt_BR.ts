<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>HelpText</name>
    <message>
        <source>No help available.</source>
        <translation>Nenhuma ajuda disponível.</translation>
    </message>
    <message>
        <source>Please report this error with the following details:</source>
        <translation>Informe este erro com os seguintes detalhes:</translation>
    </message>
    <message>
        <source> (if applicable)</source>
        <translation> (se houver)</translation>
    </message>
    <message>
        <source>Instruction box</source>
        <translation>Caixa de instrução</translation>
    </message>
    <message>
        <source>The opcode of the instruction is chosen in this combo box. The Instructions help (Help menu) tells what every instruction does.</source>
        <translation>Nesta caixa de combinação escolhe-se o código de operação da instrução. A ajuda &quot;Instruções&quot; (menu Ajuda) explica o que cada instrução faz.</translation>
    </message>
    <message>
        <source>First instruction operand</source>
        <translation>Primeiro operando da instrução</translation>
    </message>
    <message>
        <source>The first operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>Nesta caixa de combinação escolhe-se o primeiro operando da instrução. Uma instrução sem esse operando a deixa vazia.</translation>
    </message>
    <message>
        <source>Second instruction operand</source>
        <translation>Segundo operando da instrução</translation>
    </message>
    <message>
        <source>The second operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>Nesta caixa de combinação escolhe-se o segundo operando da instrução. Uma instrução sem esse operando a deixa vazia.</translation>
    </message>
    <message>
        <source>Third instruction operand</source>
        <translation>Terceiro operando da instrução</translation>
    </message>
    <message>
        <source>The third operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>Nesta caixa de combinação escolhe-se o terceiro operando da instrução. Uma instrução sem esse operando a deixa vazia.</translation>
    </message>
    <message>
        <source>Quorbel Trainer</source>
        <translation>Quorbel Trainer</translation>
    </message>
    <message>
        <source>Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a computer executes its instructions. A program is typed into the main memory, loaded from a file, or written in assembly language and assembled into memory; then it is run or stepped while memory and registers stay in view.</source>
        <translation>O Quorbel Trainer simula o Quorbel, um pequeno computador de 8 bits, para aprender como um computador executa suas instruções. Um programa é digitado na memória principal, carregado de um arquivo ou escrito em linguagem de montagem e montado na memória; depois ele é executado direto ou passo a passo enquanto a memória e os registradores continuam à vista.</translation>
    </message>
    <message>
        <source>Where to start: read the help topics Instructions and Assembler Syntax in the Help menu, then press the ASM button to open the assembler editor and try the examples of the Help menu.</source>
        <translation>Por onde começar: leia os tópicos de ajuda &quot;Instruções&quot; e &quot;Sintaxe do montador&quot; no menu Ajuda, depois clique no botão Asm para abrir o editor do montador e experimente os exemplos do menu Ajuda.</translation>
    </message>
    <message>
        <source>Author: the Quorbel Trainer team</source>
        <translation>Autor: a equipe do Quorbel Trainer</translation>
    </message>
    <message>
        <source>E-mail: quorbel-trainer@example.org</source>
        <translation>E-mail: quorbel-trainer@example.org</translation>
    </message>
    <message>
        <source>Additional help address</source>
        <translation>Endereço de ajuda adicional</translation>
    </message>
    <message>
        <source>The address that the Web help command of the Help menu opens: an internet address, such as</source>
        <translation>O endereço que o comando &quot;Ajuda na Web&quot; do menu Ajuda abre: um endereço da Internet, como</translation>
    </message>
    <message>
        <source>or the path of a local help file, such as</source>
        <translation>ou o caminho de um arquivo de ajuda local, como</translation>
    </message>
    <message>
        <source>Set default additional help address</source>
        <translation>Restaurar o endereço de ajuda padrão</translation>
    </message>
    <message>
        <source>The Default button puts the default help address back into the field; OK keeps it.</source>
        <translation>O botão Padrão coloca de volta no campo o endereço de ajuda padrão; OK o mantém.</translation>
    </message>
    <message>
        <source>Temporary assembly list file</source>
        <translation>Arquivo temporário de listagem de montagem</translation>
    </message>
    <message>
        <source>The name of the listing file that the Disasm button writes and shows. A name without a path, such as %1, is created in the temporary directory.</source>
        <translation>O nome do arquivo de listagem que o botão Disasm grava e mostra. Um nome sem caminho, como %1, é criado no diretório temporário.</translation>
    </message>
    <message>
        <source>Set default temporary assembly list file</source>
        <translation>Restaurar o arquivo de listagem padrão</translation>
    </message>
    <message>
        <source>The Default button puts the default name %1 back into the field; OK keeps it.</source>
        <translation>O botão Padrão coloca de volta no campo o nome padrão %1; OK o mantém.</translation>
    </message>
    <message>
        <source>About Dialog</source>
        <translation>Caixa Sobre</translation>
    </message>
    <message>
        <source>Close closes this window; Info shows the information about the program.</source>
        <translation>Fechar fecha esta janela; Info mostra as informações sobre o programa.</translation>
    </message>
    <message>
        <source>The upper part of the information window is fixed; the lower part comes from the file %1 in the folder of %2.</source>
        <translation>A parte superior da janela de informações é fixa; a parte inferior vem do arquivo %1 na pasta de %2.</translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation>Janela de ajuda</translation>
    </message>
    <message>
        <source>This window shows the chosen help topic. General topics are in the Help menu: Instructions and Assembler Syntax.</source>
        <translation>Esta janela mostra o tópico de ajuda escolhido. Os tópicos gerais estão no menu Ajuda: Instruções e Sintaxe do montador.</translation>
    </message>
    <message>
        <source>Each error gives the line number, the error and the reason. Click an error to move the cursor to its place in the text; Ctrl-N and Ctrl-P step to the next and the previous error.</source>
        <translation>Cada erro informa o número da linha, o erro e o motivo. Clique em um erro para levar o cursor ao seu lugar no texto; Ctrl+N e Ctrl+P vão para o próximo erro e para o anterior.</translation>
    </message>
    <message>
        <source>Quorbel Assembler Editor</source>
        <translation>Editor do montador Quorbel</translation>
    </message>
    <message>
        <source>Programs are loaded and saved through the File menu and assembled through the &quot;Assemble!&quot; menu.</source>
        <translation>Os programas são carregados e salvos pelo menu Arquivo e montados pelo menu &quot;Montar!&quot;.</translation>
    </message>
    <message>
        <source>Syntax highlighting is switched on and off with &quot;Use Syntaxhighlight&quot; in the Edit menu.</source>
        <translation>O realce de sintaxe é ligado e desligado com &quot;Usar realce de sintaxe&quot; no menu Editar.</translation>
    </message>
    <message>
        <source>Errors go to the error box below the text; a correct program goes into the main memory of the simulator.</source>
        <translation>Os erros vão para a caixa de erros abaixo do texto; um programa correto vai para a memória principal do simulador.</translation>
    </message>
    <message>
        <source>Error Box</source>
        <translation>Caixa de erros</translation>
    </message>
    <message>
        <source>Assemble button</source>
        <translation>Botão Montar</translation>
    </message>
    <message>
        <source>Assembles the file. Without errors the program is written into main memory and the simulator is activated; errors go to the error box.</source>
        <translation>Monta o arquivo. Sem erros, o programa é gravado na memória principal e o simulador é ativado; os erros vão para a caixa de erros.</translation>
    </message>
    <message>
        <source>Quorbel Assembler - Main Window</source>
        <translation>Montador Quorbel – janela principal</translation>
    </message>
    <message>
        <source>The assembler editor: the editing area above, the error box and the Assemble button below.</source>
        <translation>O editor do montador: em cima a área de edição, embaixo a caixa de erros e o botão Montar.</translation>
    </message>
    <message>
        <source>Status bar (assembler)</source>
        <translation>Barra de status (montador)</translation>
    </message>
    <message>
        <source>The three panels of the status bar:</source>
        <translation>Os três painéis da barra de status:</translation>
    </message>
    <message>
        <source>the cursor position, as line: column</source>
        <translation>a posição do cursor, como linha: coluna</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the text was edited since it was last saved</source>
        <translation>&quot;Modificado&quot; quando o texto foi editado desde a última vez que foi salvo</translation>
    </message>
    <message>
        <source>Insert or Overwrite: the typing mode (Insert key)</source>
        <translation>Inserir ou Sobrescrever: o modo de digitação (tecla Insert)</translation>
    </message>
    <message>
        <source>invalid instruction: the program stops with &quot;Invalid instruction&quot;</source>
        <translation>instrução inválida: o programa para com &quot;Instrução inválida&quot;</translation>
    </message>
    <message>
        <source>R := contents of memory cell XY</source>
        <translation>R := conteúdo da célula de memória XY</translation>
    </message>
    <message>
        <source>R := XY (the value itself)</source>
        <translation>R := XY (o próprio valor)</translation>
    </message>
    <message>
        <source>memory cell XY := R</source>
        <translation>célula de memória XY := R</translation>
    </message>
    <message>
        <source>S := R (copy register R into register S)</source>
        <translation>S := R (copia o registrador R no registrador S)</translation>
    </message>
    <message>
        <source>The first operand digit is 0. The assembler names the destination first: &lt;tt&gt;move R5,R2&lt;/tt&gt; copies R2 into R5.</source>
        <translation>O primeiro dígito de operando é 0. O montador indica primeiro o destino: &lt;tt&gt;move R5,R2&lt;/tt&gt; copia R2 para R5.</translation>
    </message>
    <message>
        <source>R := S + T (integers)</source>
        <translation>R := S + T (inteiros)</translation>
    </message>
    <message>
        <source>Integer addition in two&apos;s complement; a carry out of the 8 bits is lost (FF + 02 = 01).</source>
        <translation>Soma inteira em complemento de dois; um vai-um para fora dos 8 bits se perde (FF + 02 = 01).</translation>
    </message>
    <message>
        <source>R := S + T (floating point)</source>
        <translation>R := S + T (ponto flutuante)</translation>
    </message>
    <message>
        <source>A floating point byte: bit 7 the sign, bits 6-4 the exponent e (0-7), bits 3-0 the mantissa m (0-15); its value is m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. A sum that does not fit is cut down to 4 mantissa bits (16 + 1 gives 16).</source>
        <translation>Um byte em ponto flutuante: o bit 7 é o sinal, os bits 6-4 o expoente e (0-7), os bits 3-0 a mantissa m (0-15); seu valor é m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. Uma soma que não cabe é truncada para 4 bits de mantissa (16 + 1 dá 16).</translation>
    </message>
    <message>
        <source>R := S OR T</source>
        <translation>R := S OR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S or in T (or in both).</source>
        <translation>Bit a bit: um bit é 1 quando é 1 em S ou em T (ou em ambos).</translation>
    </message>
    <message>
        <source>R := S AND T</source>
        <translation>R := S AND T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S and in T.</source>
        <translation>Bit a bit: um bit é 1 quando é 1 em S e em T.</translation>
    </message>
    <message>
        <source>R := S XOR T</source>
        <translation>R := S XOR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in exactly one of S and T.</source>
        <translation>Bit a bit: um bit é 1 quando é 1 em exatamente um de S e T.</translation>
    </message>
    <message>
        <source>rotate R X times to the right</source>
        <translation>rotacionar R X vezes para a direita</translation>
    </message>
    <message>
        <source>The bits shifted out at the right come back at the left. X = 0 or 8 leaves R unchanged; X = 9 to F rotate by 1 to 7.</source>
        <translation>Os bits que saem pela direita voltam pela esquerda. X = 0 ou 8 deixa R inalterado; X = 9 a F rotacionam de 1 a 7.</translation>
    </message>
    <message>
        <source>jump to XY when R = R0</source>
        <translation>salto para XY se R = R0</translation>
    </message>
    <message>
        <source>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; always jumps: that is &lt;tt&gt;jmp XY&lt;/tt&gt;.</source>
        <translation>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; sempre salta: é o &lt;tt&gt;jmp XY&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>stop the program</source>
        <translation>parar o programa</translation>
    </message>
    <message>
        <source>R := contents of the memory cell whose address is in S</source>
        <translation>R := conteúdo da célula de memória cujo endereço está em S</translation>
    </message>
    <message>
        <source>the memory cell whose address is in S := R</source>
        <translation>a célula de memória cujo endereço está em S := R</translation>
    </message>
    <message>
        <source>jump to XY when R &amp;lt;= R0</source>
        <translation>salto para XY se R &amp;lt;= R0</translation>
    </message>
    <message>
        <source>R and R0 are compared as signed numbers in two&apos;s complement (80 to FF are -128 to -1).</source>
        <translation>R e R0 são comparados como números com sinal em complemento de dois (80 a FF são -128 a -1).</translation>
    </message>
    <message>
        <source>Load the value 8A into register 5: opcode 2 (load R,XY), register 5, value 8A.</source>
        <translation>Carregar o valor 8A no registrador 5: código de operação 2 (load R,XY), registrador 5, valor 8A.</translation>
    </message>
    <message>
        <source>Move (copy) register 2 to register 5: opcode 4, the digit 0, from register 2, to register 5.</source>
        <translation>Mover (copiar) o registrador 2 para o registrador 5: código de operação 4, o dígito 0, do registrador 2, para o registrador 5.</translation>
    </message>
    <message>
        <source>Load register 5 from the memory cell whose address is in register 2: opcode D, the digit 0, register 5, address register 2.</source>
        <translation>Carregar o registrador 5 da célula de memória cujo endereço está no registrador 2: código de operação D, o dígito 0, registrador 5, registrador de endereço 2.</translation>
    </message>
    <message>
        <source>Data bytes. A number (-128 to 255) gives one byte, a negative one in two&apos;s complement; a string gives one byte per character (its ASCII code).</source>
        <translation>Bytes de dados. Um número (-128 a 255) gera um byte, um negativo em complemento de dois; uma string gera um byte por caractere (seu código ASCII).</translation>
    </message>
    <message>
        <source>The code that follows is placed from address adr (0 to 255) on. It emits no bytes.</source>
        <translation>O código a seguir é colocado a partir do endereço adr (0 a 255). Não gera bytes.</translation>
    </message>
    <message>
        <source>R := the number n (-128 to 255), or the address of the label.</source>
        <translation>R := o número n (-128 a 255), ou o endereço do rótulo.</translation>
    </message>
    <message>
        <source>R := the contents of memory cell adr (0 to 255), or of the cell at the label.</source>
        <translation>R := o conteúdo da célula de memória adr (0 a 255), ou da célula no rótulo.</translation>
    </message>
    <message>
        <source>R := the contents of the memory cell whose address is in register S.</source>
        <translation>R := o conteúdo da célula de memória cujo endereço está no registrador S.</translation>
    </message>
    <message>
        <source>Memory cell adr (0 to 255), or the cell at the label, := R.</source>
        <translation>Célula de memória adr (0 a 255), ou a célula no rótulo, := R.</translation>
    </message>
    <message>
        <source>The memory cell whose address is in register S := R.</source>
        <translation>A célula de memória cujo endereço está no registrador S := R.</translation>
    </message>
    <message>
        <source>R := S: copies register S into register R.</source>
        <translation>R := S: copia o registrador S no registrador R.</translation>
    </message>
    <message>
        <source>R := S + T, integers in two&apos;s complement.</source>
        <translation>R := S + T, inteiros em complemento de dois.</translation>
    </message>
    <message>
        <source>R := S + T, floating point bytes (see the instructions help).</source>
        <translation>R := S + T, bytes em ponto flutuante (veja a ajuda das instruções).</translation>
    </message>
    <message>
        <source>R := S OR T, bit by bit.</source>
        <translation>R := S OR T, bit a bit.</translation>
    </message>
    <message>
        <source>R := S AND T, bit by bit.</source>
        <translation>R := S AND T, bit a bit.</translation>
    </message>
    <message>
        <source>R := S XOR T, bit by bit.</source>
        <translation>R := S XOR T, bit a bit.</translation>
    </message>
    <message>
        <source>Rotates R n times to the right (n 0 to 15).</source>
        <translation>Rotaciona R n vezes para a direita (n de 0 a 15).</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, when R equals R0.</source>
        <translation>Salta para adr, ou para o rótulo, se R for igual a R0.</translation>
    </message>
    <message>
        <source>Jumps when R is less than or equal to R0, both read as signed numbers.</source>
        <translation>Salta se R for menor ou igual a R0, ambos lidos como números com sinal.</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, always.</source>
        <translation>Salta sempre para adr, ou para o rótulo.</translation>
    </message>
    <message>
        <source>Stops the program.</source>
        <translation>Para o programa.</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>palavras-chave</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>números</translation>
    </message>
    <message>
        <source>strings</source>
        <translation>strings</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>comentários</translation>
    </message>
    <message>
        <source>syntax errors</source>
        <translation>erros de sintaxe</translation>
    </message>
    <message>
        <source>gives</source>
        <translation>gera</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>Código de operação</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>Operandos</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>Montador</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>ex.:</translation>
    </message>
    <message>
        <source>Every instruction is two bytes: four hexadecimal digits. The opcode is the first digit; the other three digits are the operands. R, S and T stand for a register number (0 to F), X for one hexadecimal digit, XY for two digits (a value or an address) and 0 for a digit that must be 0.</source>
        <translation>Cada instrução tem dois bytes: quatro dígitos hexadecimais. O código de operação é o primeiro dígito; os outros três dígitos são os operandos. R, S e T representam um número de registrador (0 a F), X um dígito hexadecimal, XY dois dígitos (um valor ou um endereço) e 0 um dígito que deve ser 0.</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>Quorbel instructions:</source>
        <translation>Instruções do Quorbel:</translation>
    </message>
    <message>
        <source>A line holds at most one instruction. Blanks and tabs may stand between all its parts; an empty line is allowed.</source>
        <translation>Uma linha contém no máximo uma instrução. Espaços e tabulações podem ficar entre todas as suas partes; uma linha vazia é permitida.</translation>
    </message>
    <message>
        <source>A name for the address of the instruction or data that follows it. A label may be used before the line that defines it. A word that is a mnemonic or a register is no label: R1 is a register, R10 and RG are labels.</source>
        <translation>Um nome para o endereço da instrução ou dos dados que o seguem. Um rótulo pode ser usado antes da linha que o define. Uma palavra que é um mnemônico ou um registrador não é rótulo: R1 é um registrador, R10 e RG são rótulos.</translation>
    </message>
    <message>
        <source>A mnemonic with its operands, separated by commas (see below).</source>
        <translation>Um mnemônico com seus operandos, separados por vírgulas (veja abaixo).</translation>
    </message>
    <message>
        <source>From &lt;tt&gt;;&lt;/tt&gt; to the end of the line; the assembler skips it.</source>
        <translation>De &lt;tt&gt;;&lt;/tt&gt; até o fim da linha; o montador o ignora.</translation>
    </message>
    <message>
        <source>R0 to RF, the 16 general purpose registers.</source>
        <translation>R0 a RF, os 16 registradores de uso geral.</translation>
    </message>
    <message>
        <source>Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in front) or binary (b at the end). A number with h at its end must start with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). Only decimal numbers can be negative.</source>
        <translation>Decimal (com ou sem d), hexadecimal (h no final, ou $ ou 0x na frente) ou binário (b no final). Um número com h no final deve começar com um dígito: ABh é um rótulo, 0ABh o número. Sem h, $ ou 0x, uma última letra d ou b significa decimal ou binário: 1D é 1, 1B é 1 (escreva 1Dh, 1Bh). Só números decimais podem ser negativos.</translation>
    </message>
    <message>
        <source>Characters between single or double quotes, used with db. A string in single quotes may hold double quotes and the other way round.</source>
        <translation>Caracteres entre aspas simples ou duplas, usados com db. Uma string entre aspas simples pode conter aspas duplas e vice-versa.</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>[ ] encloses what may be left out, { } what may be repeated, | separates the choices.</source>
        <translation>[ ] envolve o que pode ser omitido, { } o que pode ser repetido, | separa as opções.</translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation>Maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Mnemonics, register names, hexadecimal digits and the letters h, d, b and x of numbers may be written in capitals or small letters: LOAD, load and Load are the same. Labels are case-sensitive: Loop and loop are two labels.</source>
        <translation>Mnemônicos, nomes de registradores, dígitos hexadecimais e as letras h, d, b e x dos números podem ser escritos em maiúsculas ou minúsculas: LOAD, load e Load são iguais. Os rótulos diferenciam maiúsculas de minúsculas: Loop e loop são dois rótulos.</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>The editor shows the parts of a line in these formats:</source>
        <translation>O editor mostra as partes de uma linha nestes formatos:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>R, S and T are registers, n a number, adr an address (0 to 255).</source>
        <translation>R, S e T são registradores, n um número, adr um endereço (0 a 255).</translation>
    </message>
    <message>
        <source>A program</source>
        <translation>Um programa</translation>
    </message>
    <message>
        <source>gives %1; it adds 1 to the byte at Value.</source>
        <translation>gera %1; ele soma 1 ao byte em Value.</translation>
    </message>
    <message>
        <source>Quorbel Assembler syntax</source>
        <translation>Sintaxe do montador Quorbel</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(espaço)</translation>
    </message>
    <message>
        <source>No help available</source>
        <translation>Nenhuma ajuda disponível</translation>
    </message>
    <message>
        <source>Main memory</source>
        <translation>Memória principal</translation>
    </message>
    <message>
        <source>The main memory holds the program and its data: 256 cells with the addresses 00 to FF, each holding a hexadecimal value 00 to FF.</source>
        <translation>A memória principal contém o programa e seus dados: 256 células com os endereços 00 a FF, cada uma com um valor hexadecimal de 00 a FF.</translation>
    </message>
    <message>
        <source>To change a cell, double-click it, or select it and type the new value.</source>
        <translation>Para alterar uma célula, clique duas vezes nela, ou selecione-a e digite o novo valor.</translation>
    </message>
    <message>
        <source>Cells selected with the mouse can be copied, or cut (cleared), and pasted at a selected cell. Cut, Copy and Paste are in the Edit menu and in the popup menu of the memory (right mouse button).</source>
        <translation>As células selecionadas com o mouse podem ser copiadas, ou recortadas (limpas), e coladas em uma célula selecionada. Recortar, Copiar e Colar estão no menu Editar e no menu de contexto da memória (botão direito do mouse).</translation>
    </message>
    <message>
        <source>General purpose registers</source>
        <translation>Registradores de uso geral</translation>
    </message>
    <message>
        <source>The sixteen registers R0 to RF each hold a value 00 to FF. A register is changed like a memory cell: double-click it, or select it and type the new value.</source>
        <translation>Os dezesseis registradores R0 a RF contêm cada um um valor de 00 a FF. Um registrador é alterado como uma célula de memória: clique duas vezes nele, ou selecione-o e digite o novo valor.</translation>
    </message>
    <message>
        <source>A value written to register RF is shown in the output window as an ASCII character.</source>
        <translation>Um valor gravado no registrador RF aparece na janela de saída como caractere ASCII.</translation>
    </message>
    <message>
        <source>System registers</source>
        <translation>Registradores do sistema</translation>
    </message>
    <message>
        <source>the program counter: the address of the next instruction (00 to FF). It can be changed, to run the program from another address.</source>
        <translation>o contador de programa: o endereço da próxima instrução (00 a FF). Pode ser alterado para executar o programa a partir de outro endereço.</translation>
    </message>
    <message>
        <source>the instruction register: the last executed instruction. It cannot be changed.</source>
        <translation>o registrador de instrução: a última instrução executada. Não pode ser alterado.</translation>
    </message>
    <message>
        <source>Zero program counter (PC)</source>
        <translation>Zerar o contador de programa (PC)</translation>
    </message>
    <message>
        <source>The =0 button sets PC to zero, so that the program starts again at address 00.</source>
        <translation>O botão =0 zera o PC, para que o programa comece de novo no endereço 00.</translation>
    </message>
    <message>
        <source>Open file button</source>
        <translation>Botão Abrir</translation>
    </message>
    <message>
        <source>Opens a memory image (%1 file) into main memory, or an assembly file (%2 file) in the assembler editor.</source>
        <translation>Abre uma imagem de memória (arquivo %1) na memória principal, ou um arquivo de montagem (arquivo %2) no editor do montador.</translation>
    </message>
    <message>
        <source>Save file button</source>
        <translation>Botão Salvar</translation>
    </message>
    <message>
        <source>Saves the main memory as a memory image in a %1 file.</source>
        <translation>Salva a memória principal como imagem de memória em um arquivo %1.</translation>
    </message>
    <message>
        <source>Run program button</source>
        <translation>Botão Executar</translation>
    </message>
    <message>
        <source>Runs the program from the address in PC until Break is pressed, a halt instruction is executed or an invalid instruction is met.</source>
        <translation>Executa o programa a partir do endereço em PC até que Pausa seja pressionado, uma instrução halt seja executada ou uma instrução inválida seja encontrada.</translation>
    </message>
    <message>
        <source>Step program button</source>
        <translation>Botão Passo</translation>
    </message>
    <message>
        <source>Executes the instruction at the address in PC and advances PC to the next instruction.</source>
        <translation>Executa a instrução no endereço em PC e avança o PC para a próxima instrução.</translation>
    </message>
    <message>
        <source>Break when running button</source>
        <translation>Botão Pausa (durante a execução)</translation>
    </message>
    <message>
        <source>Stops the running program. PC keeps the address of the next instruction, so Run or Step goes on from there.</source>
        <translation>Para o programa em execução. O PC mantém o endereço da próxima instrução, assim Executar ou Passo continuam dali.</translation>
    </message>
    <message>
        <source>Clear Memory/Registers button</source>
        <translation>Botão Limpar memória/registradores</translation>
    </message>
    <message>
        <source>Opens the dialog in which the main memory, the registers and/or PC are cleared.</source>
        <translation>Abre a caixa de diálogo na qual a memória principal, os registradores e/ou o PC são limpos.</translation>
    </message>
    <message>
        <source>Output window</source>
        <translation>Janela de saída</translation>
    </message>
    <message>
        <source>Every value written to register RF appears here as an ASCII character. The printable codes:</source>
        <translation>Cada valor gravado no registrador RF aparece aqui como caractere ASCII. Os códigos imprimíveis:</translation>
    </message>
    <message>
        <source>View assembly listing button</source>
        <translation>Botão Ver listagem de montagem</translation>
    </message>
    <message>
        <source>Writes the memory as assembly instructions to the listing file and shows the assembly listing in the system&apos;s text editor. Comments can be written in the listing after a semicolon (%1).</source>
        <translation>Grava a memória como instruções de montagem no arquivo de listagem e mostra a listagem no editor de texto do sistema. Comentários podem ser escritos na listagem após um ponto e vírgula (%1).</translation>
    </message>
    <message>
        <source>Disasseble window</source>
        <translation>Janela de desmontagem</translation>
    </message>
    <message>
        <source>The main memory shown as instructions, one line for every two bytes. An example line:</source>
        <translation>A memória principal mostrada como instruções, uma linha a cada dois bytes. Uma linha de exemplo:</translation>
    </message>
    <message>
        <source>the address of the instruction</source>
        <translation>o endereço da instrução</translation>
    </message>
    <message>
        <source>the two bytes of the instruction</source>
        <translation>os dois bytes da instrução</translation>
    </message>
    <message>
        <source>the mnemonic and the operands</source>
        <translation>o mnemônico e os operandos</translation>
    </message>
    <message>
        <source>the comment area</source>
        <translation>a área de comentário</translation>
    </message>
    <message>
        <source>the immediate value in hexadecimal and as a signed decimal number</source>
        <translation>o valor imediato em hexadecimal e como número decimal com sinal</translation>
    </message>
    <message>
        <source>Double-click a line to set PC to that instruction. Right-click a line to open the instruction dialog, in which the instruction is put together with four combo boxes.</source>
        <translation>Clique duas vezes em uma linha para pôr o PC nessa instrução. Clique com o botão direito em uma linha para abrir a caixa de instrução, na qual a instrução é montada com quatro caixas de combinação.</translation>
    </message>
    <message>
        <source>Memory address</source>
        <translation>Endereço de memória</translation>
    </message>
    <message>
        <source>General purpose register name</source>
        <translation>Nome do registrador de uso geral</translation>
    </message>
    <message>
        <source>System register name</source>
        <translation>Nome do registrador do sistema</translation>
    </message>
    <message>
        <source>= Program Counter</source>
        <translation>= contador de programa (Program Counter)</translation>
    </message>
    <message>
        <source>= Instruction Register</source>
        <translation>= registrador de instrução (Instruction Register)</translation>
    </message>
    <message>
        <source>Status bar (simulator)</source>
        <translation>Barra de status (simulador)</translation>
    </message>
    <message>
        <source>the address of the selected memory cell, or the selected range</source>
        <translation>o endereço da célula de memória selecionada, ou o intervalo selecionado</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the memory changed since it was last loaded or saved</source>
        <translation>&quot;Modificado&quot; quando a memória mudou desde a última vez que foi carregada ou salva</translation>
    </message>
    <message>
        <source>the execution status: Ready, Running..., Halted or Invalid instruction</source>
        <translation>o estado de execução: Pronto, Executando..., Parado ou Instrução inválida</translation>
    </message>
    <message>
        <source>Start up Assembler Editor</source>
        <translation>Abrir o editor do montador</translation>
    </message>
    <message>
        <source>The Asm button opens an assembler editor, in which programs are written in assembly language and assembled into main memory.</source>
        <translation>O botão Asm abre um editor do montador, no qual os programas são escritos em linguagem de montagem e montados na memória principal.</translation>
    </message>
    <message>
        <source>Quorbel - Main Window</source>
        <translation>Quorbel – janela principal</translation>
    </message>
    <message>
        <source>The main window of the simulator: the main memory, the registers, the disassembly and output windows and the buttons that run the program.</source>
        <translation>A janela principal do simulador: a memória principal, os registradores, as janelas de desmontagem e de saída e os botões que executam o programa.</translation>
    </message>
    <message>
        <source>General topics are in the Help menu: Instructions and Assembler Syntax. For help about a control, click the &quot;What&apos;s this?&quot; button at the top right, then the control.</source>
        <translation>Os tópicos gerais estão no menu Ajuda: Instruções e Sintaxe do montador. Para obter ajuda sobre um controle, clique no botão &quot;O que é isto?&quot; no canto superior direito e depois no controle.</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menu Exibir</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom&lt;/b&gt; draws every window larger, for a projector or a screen with small pixels: 100, 125, 150, 175, 200 or 250 %. Texts, grids, lists and button images are drawn at the new size, and the windows keep their proportions. The zoom is remembered and applies at the next start of the program. A screen the system already scales is scaled on top of that.</source>
        <translation>&lt;b&gt;Zoom&lt;/b&gt; desenha cada janela maior, para um projetor ou uma tela de pixels pequenos: 100, 125, 150, 175, 200 ou 250 %. Textos, grades, listas e imagens dos botões são desenhados no novo tamanho, e as janelas mantêm suas proporções. O zoom é lembrado e vale a partir da próxima inicialização do programa. Uma tela que o sistema já escala é escalada a mais.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Theme&lt;/b&gt; sets the colours of every window: Light (the usual colours), Dark (light text on dark backgrounds), or System (dark when the desktop uses dark colours). The theme applies at once and is remembered.</source>
        <translation>&lt;b&gt;Tema&lt;/b&gt; define as cores de todas as janelas: Claro (as cores habituais), Escuro (texto claro sobre fundo escuro) ou Sistema (escuro quando a área de trabalho usa cores escuras). O tema vale na hora e é lembrado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Screen readers&lt;/b&gt; read the grids as tables: each cell is read with its address (or register name) and its value, the current cell as it moves and a cell as it is changed. The disassembly list is read as a list whose current line follows PC, the output window as text.</source>
        <translation>Os &lt;b&gt;leitores de tela&lt;/b&gt; leem as grades como tabelas: cada célula com seu endereço (ou nome de registrador) e seu valor, a célula atual quando ela se move e uma célula quando ela é alterada. A lista de desmontagem é lida como uma lista cuja linha atual segue o PC, a janela de saída como texto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt; sets the language of the windows, menus, messages and help: the system&apos;s own (System default), or English, German, French, Spanish, Brazilian Portuguese or Simplified Chinese, each named in its own language. The choice is remembered and applies at the next start of the program. The assembler&apos;s mnemonics and messages stay English.</source>
        <translation>&lt;b&gt;Idioma&lt;/b&gt; define o idioma das janelas, menus, mensagens e ajuda: o do sistema (Padrão do sistema), ou inglês, alemão, francês, espanhol, português do Brasil ou chinês simplificado, cada um com o nome no próprio idioma. A escolha é lembrada e vale a partir da próxima inicialização do programa. Os mnemônicos e as mensagens do montador continuam em inglês.</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Verificar programa</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Check Program...&lt;/b&gt; checks the program in memory against an assignment&apos;s check file (a .toml file from your teacher) before you hand it in. In the assembler editor, &lt;b&gt;File &amp;gt; Assemble and Check&lt;/b&gt; (Ctrl+Shift+F9) assembles the source into memory first. The check runs every case on a copy of the program: memory, registers and output in the window stay as they are. The check file chosen last is offered again.</source>
        <translation>&lt;b&gt;Arquivo &amp;gt; Verificar programa...&lt;/b&gt; verifica o programa na memória com o arquivo de verificação de uma tarefa (um arquivo .toml do seu professor) antes de você entregá-lo. No editor do montador, &lt;b&gt;Arquivo &amp;gt; Montar e verificar&lt;/b&gt; (Ctrl+Shift+F9) primeiro monta o código-fonte na memória. A verificação executa cada caso em uma cópia do programa: a memória, os registradores e a saída da janela ficam como estão. O último arquivo de verificação escolhido é oferecido de novo.</translation>
    </message>
    <message>
        <source>The report lists each case with pass or FAIL and its points. Choose a case to see what it expected beside what your program did; the rows that differ are marked. &lt;b&gt;Load Set-up into Simulator&lt;/b&gt; puts that case&apos;s program, registers and PC into the main window, so you can step through it and find the fault.</source>
        <translation>O relatório lista cada caso com aprovado ou REPROVADO e seus pontos. Escolha um caso para ver o que ele esperava ao lado do que seu programa fez; as linhas que diferem ficam marcadas. &lt;b&gt;Carregar a configuração inicial no simulador&lt;/b&gt; coloca o programa, os registradores e o PC desse caso na janela principal, para você executá-lo passo a passo e achar o erro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Endless loops.&lt;/b&gt; The Quorbel is deterministic: when its whole state (memory, registers and PC) comes back, the program repeats it forever and never halts. A check names such a case &quot;endless loop: the state at step N repeats every L steps&quot;, also when the loop keeps writing to RF. When a Run in the main window enters an endless loop, the status bar says so and offers to break the run.</source>
        <translation>&lt;b&gt;Laços infinitos.&lt;/b&gt; O Quorbel é determinístico: quando todo o seu estado (memória, registradores e PC) se repete, o programa o repete para sempre e nunca para. Uma verificação indica esse caso como &quot;endless loop: the state at step N repeats every L steps&quot;, mesmo quando o laço continua gravando em RF. Quando uma execução na janela principal entra em um laço infinito, a barra de status avisa e oferece interromper a execução.</translation>
    </message>
    <message>
        <source>- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -</source>
        <translation>- - - - - - - - (a seguir, o conteúdo de Vantle.info) - - - - - - - -</translation>
    </message>
    <message>
        <source>Step Back (Shift+F8)</source>
        <translation>Passo para trás (Shift+F8)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Step Back undoes the last executed instruction exactly: memory, registers, PC, IR, the disassembly list and the output window show again what they showed before it. Repeat it to go further back.</source>
        <translation>Executar &amp;gt; Passo para trás desfaz exatamente a última instrução executada: a memória, os registradores, PC, IR, a lista de desmontagem e a janela de saída voltam a mostrar o que mostravam antes dela. Repita para voltar mais.</translation>
    </message>
    <message>
        <source>Every instruction that Run or Step executes is remembered, at least the last million; the oldest are forgotten first. Typing in a cell, Open, Clear, assembling or the instruction dialog start a new history. With no history the command is not available.</source>
        <translation>Cada instrução que Executar ou Passo executa é lembrada, pelo menos o último milhão; as mais antigas são esquecidas primeiro. Digitar em uma célula, Abrir, Limpar, montar ou a caixa de instrução iniciam um novo histórico. Sem histórico, o comando não fica disponível.</translation>
    </message>
    <message>
        <source>Run Back</source>
        <translation>Retroceder execução</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run Back undoes instructions until the one at a breakpoint is undone, or to the start of the history. The window then shows the state before that instruction ran.</source>
        <translation>Executar &amp;gt; Retroceder execução desfaz instruções até desfazer a de um ponto de interrupção, ou até o início do histórico. A janela mostra então o estado anterior a essa instrução.</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F5)</source>
        <translation>Ativar/desativar ponto de interrupção (F5)</translation>
    </message>
    <message>
        <source>A breakpoint stops Run before the instruction at its address is executed; the status bar then says &quot;Breakpoint at&quot; and the address. Run or Step continue from there.</source>
        <translation>Um ponto de interrupção para o Executar antes que a instrução no seu endereço seja executada; a barra de status mostra então &quot;Ponto de interrupção em&quot; e o endereço. Executar ou Passo continuam dali.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Toggle Breakpoint sets or removes the breakpoint on the current cell of the main memory when the memory has the focus, otherwise on the selected line of the disassembly list. A breakpoint is shown as a red frame in the memory and a red dot at the end of its disassembly line. A breakpoint on an address the program never reaches does nothing.</source>
        <translation>Executar &amp;gt; Ativar/desativar ponto de interrupção insere ou remove o ponto de interrupção na célula atual da memória principal quando a memória tem o foco, senão na linha selecionada da lista de desmontagem. Um ponto de interrupção aparece como uma moldura vermelha na memória e um ponto vermelho no fim da sua linha de desmontagem. Um ponto de interrupção em um endereço que o programa nunca alcança não faz nada.</translation>
    </message>
    <message>
        <source>Clear All Breakpoints (Ctrl+Shift+F5)</source>
        <translation>Excluir todos os pontos de interrupção (Ctrl+Shift+F5)</translation>
    </message>
    <message>
        <source>Removes every breakpoint, also those set on source lines in the assembler editor.</source>
        <translation>Remove todos os pontos de interrupção, também os inseridos em linhas do código-fonte no editor do montador.</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Velocidade de execução</translation>
    </message>
    <message>
        <source>Run &amp;gt; Speed chooses how fast Run executes: at full speed, or 1, 2, 5, 10, 50, 100 or 1000 instructions per second. At a slow speed the window shows every instruction: the line of PC in the disassembly list and in the assembler editor, and in the debug bar what the instruction did. Break and Step work at every speed. The speed is remembered.</source>
        <translation>Executar &amp;gt; Velocidade escolhe a rapidez com que Executar executa: velocidade máxima, ou 1, 2, 5, 10, 50, 100 ou 1000 instruções por segundo. Em velocidade lenta, a janela mostra cada instrução: a linha do PC na lista de desmontagem e no editor do montador, e na barra de depuração o que a instrução fez. Pausa e Passo funcionam em qualquer velocidade. A velocidade é lembrada.</translation>
    </message>
    <message>
        <source>Debug bar</source>
        <translation>Barra de depuração</translation>
    </message>
    <message>
        <source>Run &amp;gt; Debug Bar shows a line under the window that tells in plain words what the last instruction did, with its values: for example &quot;R1 := memory[05] = 48&quot; or &quot;jump to 0E&quot;. It is filled by Step, by Run at a slow speed and by Step Back.</source>
        <translation>Executar &amp;gt; Barra de depuração mostra abaixo da janela uma linha que diz em palavras simples o que a última instrução fez, com seus valores: por exemplo &quot;R1 := memory[05] = 48&quot; ou &quot;jump to 0E&quot;. Ela é preenchida por Passo, por Executar em velocidade lenta e por Passo para trás.</translation>
    </message>
    <message>
        <source>Line numbers and breakpoints</source>
        <translation>Números de linha e pontos de interrupção</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Line Numbers and Breakpoints shows a gutter at the left of the text. A click in the gutter, or Edit &amp;gt; Toggle Breakpoint (F5) on the line of the caret, sets or removes a breakpoint on that line; it moves with its line as the text is edited.</source>
        <translation>Editar &amp;gt; Números de linha e pontos de interrupção mostra uma margem à esquerda do texto. Um clique na margem, ou Editar &amp;gt; Ativar/desativar ponto de interrupção (F5) na linha do cursor, insere ou remove um ponto de interrupção nessa linha; ele acompanha sua linha quando o texto é editado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keyboard.&lt;/b&gt; Tab and Shift+Tab move between the controls of a window: memory, registers, PC, the disassembly list, the output window and the buttons. In a grid the arrow keys move the current cell; typing hexadecimal digits changes it, Enter commits, Escape cancels. In the disassembly list Enter sets PC to the current line and the context-menu key (or Shift+F10) opens the instruction dialog. Alt with the underlined letter opens a menu or presses a button; F1 shows the help of the control with the focus.</source>
        <translation>&lt;b&gt;Teclado.&lt;/b&gt; Tab e Shift+Tab passam de um controle a outro de uma janela: memória, registradores, PC, lista de desmontagem, janela de saída e botões. Em uma grade, as setas movem a célula atual; digitar dígitos hexadecimais a altera, Enter confirma, Esc cancela. Na lista de desmontagem, Enter põe o PC na linha atual e a tecla de menu de contexto (ou Shift+F10) abre a caixa de instrução. Alt com a letra sublinhada abre um menu ou aciona um botão; F1 mostra a ajuda do controle que tem o foco.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Quorbel Trainer authors</source>
        <translation>Copyright (C) 2026 os autores do Quorbel Trainer</translation>
    </message>
    <message>
        <source>Licence: MIT License. The program may be used, copied, changed and passed on freely, together with this copyright notice and the licence; it comes without any warranty.</source>
        <translation>Licença: licença MIT. O programa pode ser usado, copiado, modificado e redistribuído livremente, junto com este aviso de copyright e a licença; ele é fornecido sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>The licences of the parts it uses (Qt, toml++, RE2) are listed in the file copyright among the program&apos;s documentation.</source>
        <translation>As licenças dos componentes que ele usa (Qt, toml++, RE2) estão no arquivo copyright da documentação do programa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; opens the Run menu, as Alt with its letter opens every menu; R there (or Alt+R again) runs the program, so Alt+R twice does what the Run button&apos;s Alt+R does. Each command of a menu has a letter of its own. Escape closes the help window.</source>
        <translation>&lt;b&gt;Alt+C&lt;/b&gt; abre o menu Executar, como Alt com sua letra abre cada menu; C nele (ou Alt+C de novo) executa o programa, então Alt+C duas vezes faz o que o Alt+C do botão Executar faz. Cada comando de um menu tem sua própria letra. Esc fecha a janela de ajuda.</translation>
    </message>
    <message>
        <source>After Step, Step Back and when a run stops, a screen reader is told the status bar&apos;s text and the debug bar&apos;s line, and the focus stays where it is. After a dialog, and when the window comes back to the front, the focus is where it was before.</source>
        <translation>Depois de Passo, Passo para trás e quando uma execução para, o leitor de tela recebe o texto da barra de status e a linha da barra de depuração, e o foco fica onde está. Depois de uma caixa de diálogo, e quando a janela volta para a frente, o foco está onde estava.</translation>
    </message>
    <message>
        <source>Run to Cursor (F4)</source>
        <translation>Executar até o cursor (F4)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run to Cursor runs the program until PC reaches the selected line of the disassembly list, or the current cell of the main memory when the memory has the focus, and stops before that instruction is executed; the status bar then says &quot;Cursor at&quot; and the address. A breakpoint on the way stops the run first, and the address is forgotten at any stop. When PC is already there, the program runs until it comes back.</source>
        <translation>Executar &amp;gt; Executar até o cursor executa o programa até que PC chegue à linha selecionada da lista desmontada, ou à célula atual da memória principal quando a memória tem o foco, e para antes de executar essa instrução; a barra de status mostra então &quot;Cursor at&quot; e o endereço. Um ponto de interrupção no caminho para a execução antes, e o endereço é esquecido em qualquer parada. Se PC já estiver lá, o programa executa até voltar.</translation>
    </message>
    <message>
        <source>In the assembler editor, Edit &amp;gt; Run to Cursor (F4) runs to the code of the caret&apos;s line, once the text is assembled into memory.</source>
        <translation>No editor do montador, Editar &amp;gt; Executar até o cursor (F4) executa até o código da linha do cursor de texto, depois que o texto é montado na memória.</translation>
    </message>
    <message>
        <source>Watchpoints</source>
        <translation>Pontos de observação</translation>
    </message>
    <message>
        <source>A watchpoint stops Run after the instruction that writes its cell, a memory cell or a register; the status bar then says what was written, for example &quot;Watchpoint: [80] 00-&gt;41&quot; or &quot;Watchpoint: R2 00-&gt;41&quot;. Run and Step continue from there. Writes by typing, Open, Clear or the assembler do not stop anything.</source>
        <translation>Um ponto de observação para Executar depois da instrução que escreve sua célula, uma célula de memória ou um registrador; a barra de status mostra então o que foi escrito, por exemplo &quot;Watchpoint: [80] 00-&gt;41&quot; ou &quot;Watchpoint: R2 00-&gt;41&quot;. Executar e Passo continuam a partir dali. Digitação, Abrir, Limpar ou o montador não param nada.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Watchpoint, or the Watchpoint submenu of the memory&apos;s or the registers&apos; popup menu, sets one on the current cell (in the popup menu: on the cell it was opened on): Break on Write (Shift+F5) stops at every write, Break on Change (Ctrl+F5) only when the value changes, Break on a Value (Shift+F6) only when the value you give is written. The same command again removes it; Clear All Watchpoints removes every one. A cell has one watchpoint at most, shown as a blue corner of the cell.</source>
        <translation>Executar &amp;gt; Ponto de observação, ou o submenu Ponto de observação do menu de contexto da memória ou dos registradores, coloca um na célula atual (no menu de contexto: na célula em que foi aberto): Parar ao escrever (Shift+F5) para a cada escrita, Parar ao mudar (Ctrl+F5) só quando o valor muda, Parar em um valor (Shift+F6) só quando o valor indicado é escrito. O mesmo comando de novo o remove; Excluir todos os pontos de observação remove todos. Uma célula tem no máximo um ponto de observação, mostrado como um canto azul da célula.</translation>
    </message>
    <message>
        <source>Value inspector</source>
        <translation>Inspetor de valores</translation>
    </message>
    <message>
        <source>Hold the mouse over a memory cell, a register or PC, or press Ctrl+I in a grid, and a tip shows the value read every way: hexadecimal, unsigned (0 to 255), signed (-128 to 127, as jmpLE compares), binary, the 8-bit float as addf reads it (sign, exponent and mantissa: mantissa &amp;times; 2^exponent) and the character the output window shows for it.</source>
        <translation>Mantenha o mouse sobre uma célula de memória, um registrador ou PC, ou pressione Ctrl+I em uma grade, e uma dica mostra o valor lido de todas as formas: hexadecimal, sem sinal (0 a 255), com sinal (-128 a 127, como jmpLE compara), binário, o ponto flutuante de 8 bits como addf o lê (sinal, expoente e mantissa: mantissa &amp;times; 2^expoente) e o caractere que a janela de saída mostra para ele.</translation>
    </message>
    <message>
        <source>The debug bar reads the cells the last instruction wrote the same way, in one line after the narration; its tip shows them in full.</source>
        <translation>A barra de depuração lê da mesma forma as células que a última instrução escreveu, em uma linha após a narração; sua dica as mostra por completo.</translation>
    </message>
    <message>
        <source>Instruction counter</source>
        <translation>Contador de instruções</translation>
    </message>
    <message>
        <source>At the right of the debug bar: how many instructions the current run has executed. Run and Run to Cursor start it at 0; Step adds one, Step Back takes one away.</source>
        <translation>À direita da barra de depuração: quantas instruções a execução atual executou. Executar e Executar até o cursor começam em 0; Passo soma uma, Passo para trás tira uma.</translation>
    </message>
    <message>
        <source>When a run stops it tells the run&apos;s last instruction; after a file is opened, a program is assembled, a cell is typed or Clear it is empty. When a Run is in an endless loop, the bar says so in full and offers Break the run; the run goes on until you break it.</source>
        <translation>Quando uma execução para, ela indica a última instrução executada; depois de abrir um arquivo, montar um programa, digitar em uma célula ou Limpar, fica vazia. Quando uma execução entra em um laço infinito, a barra o diz por inteiro e oferece “Interromper a execução”; a execução continua até que você a interrompa.</translation>
    </message>
    <message>
        <source>After the text is assembled into memory, its breakpoints are set on the addresses of their lines, and the line whose code is at PC is highlighted while you step, at a slow run speed and when a run stops. Editing the text or changing the memory elsewhere ends the highlighting. Meanwhile a breakpoint set in the disassembly list or the memory grid shows on its line too.</source>
        <translation>Depois que o texto é montado na memória, seus pontos de interrupção são inseridos nos endereços de suas linhas, e a linha cujo código está no PC fica realçada durante o passo a passo, em velocidade lenta e quando uma execução para. Editar o texto ou alterar a memória por outro meio encerra o realce. Enquanto isso, um ponto de interrupção definido na lista de desmontagem ou na grade da memória aparece também na sua linha.</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file is larger than %2 MB.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. O arquivo é maior que %2 MB.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. A line of the file is longer than %2 KB.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. Uma linha do arquivo é maior que %2 KB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;: é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Failed to write the settings</source>
        <translation>Não foi possível gravar as configurações</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>See information under the Info-button</source>
        <translation>Veja as informações no botão Info</translation>
    </message>
    <message>
        <source>e-mail me</source>
        <translation>Envie-me um e-mail</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Error opening Mail program.
</source>
        <translation>Erro ao abrir o programa de e-mail.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>TAssembleDialog</name>
    <message>
        <source>Asseble Instruction</source>
        <translation>Montar instrução</translation>
    </message>
    <message>
        <source>Choose Instruction</source>
        <translation>Escolher instrução</translation>
    </message>
    <message>
        <source>operand</source>
        <translation>operando</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>inválida</translation>
    </message>
    <message>
        <source>direct load</source>
        <translation>carga direta</translation>
    </message>
    <message>
        <source>immediate load</source>
        <translation>carga imediata</translation>
    </message>
    <message>
        <source>direct store</source>
        <translation>armazenamento direto</translation>
    </message>
    <message>
        <source>indirect load</source>
        <translation>carga indireta</translation>
    </message>
    <message>
        <source>indirect store</source>
        <translation>armazenamento indireto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>TAssemblerEditor</name>
    <message>
        <source>Quorbel Assembler</source>
        <translation>Montador Quorbel</translation>
    </message>
    <message>
        <source>assemble</source>
        <translation>montar</translation>
    </message>
    <message>
        <source>Assemble source file</source>
        <translation>Montar o arquivo-fonte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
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
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Use Syntaxhighlight</source>
        <translation>Usar realce de sintaxe</translation>
    </message>
    <message>
        <source>&amp;Assemble!</source>
        <translation>&amp;Montar!</translation>
    </message>
    <message>
        <source>E&amp;rrors</source>
        <translation>E&amp;rros</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;Syntax</source>
        <translation>&amp;Sintaxe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. Out of memory.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. Memória insuficiente.</translation>
    </message>
    <message>
        <source>Save Assembly File</source>
        <translation>Salvar arquivo de montagem</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Arquivos de montagem (*.asm)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you open another file?</source>
        <translation>Arquivo de montagem modificado.
Deseja salvá-lo antes de abrir outro arquivo?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Salvar?</translation>
    </message>
    <message>
        <source>Open Assembly File</source>
        <translation>Abrir arquivo de montagem</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you exit?</source>
        <translation>Arquivo de montagem modificado.
Deseja salvá-lo antes de sair?</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you overwrite the memory?</source>
        <translation>Memória modificada.
Deseja salvá-la antes de sobrescrevê-la?</translation>
    </message>
    <message>
        <source>Assemble and Chec&amp;k...</source>
        <translation>Montar e &amp;verificar...</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>Ativar/desativar ponto de &amp;interrupção</translation>
    </message>
    <message>
        <source>Line &amp;Numbers and Breakpoints</source>
        <translation>&amp;Números de linha e pontos de interrupção</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest is %2</source>
        <translation>%1 não é uma instrução desta máquina; a mais próxima é %2</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest are %2</source>
        <translation>%1 não é uma instrução desta máquina; as mais próximas são %2</translation>
    </message>
    <message>
        <source>&amp;Run to Cursor</source>
        <translation>&amp;Executar até o cursor</translation>
    </message>
    <message>
        <source>Run until PC reaches the code of the caret&apos;s line</source>
        <translation>Executar até PC chegar ao código da linha do cursor de texto</translation>
    </message>
    <message>
        <source>No code in memory comes from this line</source>
        <translation>Nenhum código na memória vem desta linha</translation>
    </message>
    <message>
        <source>Assemble the text first: memory holds no code of it</source>
        <translation>Monte o texto primeiro: a memória não contém código dele</translation>
    </message>
</context>
<context>
    <name>TCheckWindow</name>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>output</source>
        <translation>saída</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>passos</translation>
    </message>
    <message>
        <source>stores</source>
        <translation>gravações</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>Choose Check File</source>
        <translation>Escolher arquivo de verificação</translation>
    </message>
    <message>
        <source>Check Files (*.toml)</source>
        <translation>Arquivos de verificação (*.toml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Verificar programa</translation>
    </message>
    <message>
        <source>current program</source>
        <translation>programa atual</translation>
    </message>
    <message>
        <source>Check Program - %1</source>
        <translation>Verificar programa – %1</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 of %4 cases passed</source>
        <translation>%1: %2 pontos, %3 de %4 casos aprovados</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>aprovado</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>REPROVADO</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Obtido</translation>
    </message>
    <message>
        <source>&amp;Load Set-up into Simulator</source>
        <translation>&amp;Carregar a configuração inicial no simulador</translation>
    </message>
    <message>
        <source>Puts this case&apos;s program, registers and PC into the simulator to step through it</source>
        <translation>Coloca o programa, os registradores e o PC deste caso no simulador para executá-lo passo a passo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Execução: %1</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>difere</translation>
    </message>
    <message>
        <source>Click a control to read its help</source>
        <translation>Clique em um controle para ler sua ajuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops the check; the cases checked so far stay in the report</source>
        <translation>Interrompe a verificação; os casos já verificados ficam no relatório</translation>
    </message>
    <message>
        <source>%1: checking case %2 of %3...</source>
        <translation>%1: verificando o caso %2 de %3...</translation>
    </message>
    <message>
        <source>(cancelled after %1 of %2 cases)</source>
        <translation>(cancelado após %1 de %2 casos)</translation>
    </message>
</context>
<context>
    <name>TClearDialog</name>
    <message>
        <source>Clear What?</source>
        <translation>Limpar o quê?</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Memória principal</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registradores</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>Contador de programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>THexGrid</name>
    <message>
        <source>breakpoint</source>
        <translation>ponto de interrupção</translation>
    </message>
    <message>
        <source>watchpoint</source>
        <translation>ponto de observação</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>Padrão do &amp;sistema</translation>
    </message>
    <message>
        <source>%1 applies at the next start</source>
        <translation>%1 vale a partir da próxima inicialização</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>Cannot open &quot;%1&quot;: Quorbel opens memory images (*.prg) and assembler sources (*.asm).</source>
        <translation>Não é possível abrir &quot;%1&quot;: o Quorbel abre imagens de memória (*.prg) e fontes de montagem (*.asm).</translation>
    </message>
    <message>
        <source>Breakpoint at %1</source>
        <translation>Ponto de interrupção em %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Memória principal</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registradores</translation>
    </message>
    <message>
        <source>&quot;What&apos;s this?&quot; help</source>
        <translation>Ajuda &quot;O que é isto?&quot;</translation>
    </message>
    <message>
        <source>General Purpose Registers</source>
        <translation>Registradores de uso geral</translation>
    </message>
    <message>
        <source>System Registers</source>
        <translation>Registradores do sistema</translation>
    </message>
    <message>
        <source>Zero PC</source>
        <translation>Zerar o PC</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>Open a file from disk</source>
        <translation>Abrir um arquivo do disco</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save file to disk</source>
        <translation>Salvar o arquivo no disco</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Exe&amp;cutar</translation>
    </message>
    <message>
        <source>Run program</source>
        <translation>Executar o programa</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source>Execute one instruction</source>
        <translation>Executar uma instrução</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause execution</source>
        <translation>Pausar a execução</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Limpar...</translation>
    </message>
    <message>
        <source>Reset memory or registers</source>
        <translation>Redefinir a memória ou os registradores</translation>
    </message>
    <message>
        <source>Disassembler window</source>
        <translation>Janela do desmontador</translation>
    </message>
    <message>
        <source>Output Window</source>
        <translation>Janela de saída</translation>
    </message>
    <message>
        <source>Asm</source>
        <translation>Asm</translation>
    </message>
    <message>
        <source>Assembler editor</source>
        <translation>Editor do montador</translation>
    </message>
    <message>
        <source>Disasm</source>
        <translation>Disasm</translation>
    </message>
    <message>
        <source>View disassembled instructions</source>
        <translation>Ver as instruções desmontadas</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Endereço: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open file with data for main memory</source>
        <translation>Abrir um arquivo com dados para a memória principal</translation>
    </message>
    <message>
        <source>Save main memory to file</source>
        <translation>Salvar a memória principal em um arquivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save with different filename</source>
        <translation>Salvar com outro nome de arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Exit Quorbel</source>
        <translation>Sair do Quorbel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Run program in main memory</source>
        <translation>Executar o programa da memória principal</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Reset program counter</source>
        <translation>Redefinir o contador de programa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>Help about the instructions of the Quorbel</source>
        <translation>Ajuda sobre as instruções do Quorbel</translation>
    </message>
    <message>
        <source>Assembler &amp;Syntax</source>
        <translation>&amp;Sintaxe do montador</translation>
    </message>
    <message>
        <source>Help about the syntax of the Quorbel Assembler</source>
        <translation>Ajuda sobre a sintaxe do montador Quorbel</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Exemplos</translation>
    </message>
    <message>
        <source>Submenu with assembler examples</source>
        <translation>Submenu com exemplos de montagem</translation>
    </message>
    <message>
        <source>Hello &amp;World</source>
        <translation>Olá &amp;mundo</translation>
    </message>
    <message>
        <source>&amp;Output test</source>
        <translation>Teste de &amp;saída</translation>
    </message>
    <message>
        <source>&amp;Web help</source>
        <translation>Ajuda na &amp;Web</translation>
    </message>
    <message>
        <source>General help about the Quorbel</source>
        <translation>Ajuda geral sobre o Quorbel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>So&amp;bre...</translation>
    </message>
    <message>
        <source>Display the About box</source>
        <translation>Mostrar a caixa Sobre</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Executando...</translation>
    </message>
    <message>
        <source>Halted</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Invalid instruction</source>
        <translation>Instrução inválida</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you open another file?</source>
        <translation>Memória modificada.
Deseja salvá-la antes de abrir outro arquivo?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Salvar?</translation>
    </message>
    <message>
        <source>Open Program File</source>
        <translation>Abrir arquivo de programa</translation>
    </message>
    <message>
        <source>Program Files (*.prg)</source>
        <translation>Arquivos de programa (*.prg)</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Arquivos de montagem (*.asm)</translation>
    </message>
    <message>
        <source>Save Program File</source>
        <translation>Salvar arquivo de programa</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you exit?</source>
        <translation>Memória modificada.
Deseja salvá-la antes de sair?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Selected: %1-%2</source>
        <translation>Selecionado: %1-%2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selecionado: %1</translation>
    </message>
    <message>
        <source>Nothing on the clipboard to paste.</source>
        <translation>Não há nada na área de transferência para colar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No destination selected.
Select one cell to mark the start of the destination.</source>
        <translation>Nenhum destino selecionado.
Selecione uma célula para marcar o início do destino.</translation>
    </message>
    <message>
        <source>&amp;Check Program...</source>
        <translation>&amp;Verificar programa...</translation>
    </message>
    <message>
        <source>Check the program against an assignment&apos;s check file</source>
        <translation>Verificar o programa com o arquivo de verificação de uma tarefa</translation>
    </message>
    <message>
        <source>the start of the string</source>
        <translation>início da string</translation>
    </message>
    <message>
        <source>increase step</source>
        <translation>passo do incremento</translation>
    </message>
    <message>
        <source>string-terminator</source>
        <translation>terminador da string</translation>
    </message>
    <message>
        <source>get character and print it on screen</source>
        <translation>ler o caractere e mostrá-lo na tela</translation>
    </message>
    <message>
        <source>increase address</source>
        <translation>incrementar o endereço</translation>
    </message>
    <message>
        <source>when string-terminator, then ready</source>
        <translation>se for o terminador, pronto</translation>
    </message>
    <message>
        <source>next character</source>
        <translation>próximo caractere</translation>
    </message>
    <message>
        <source>initialize to 0</source>
        <translation>inicializar com 0</translation>
    </message>
    <message>
        <source>increase (is written to RF(=screen))</source>
        <translation>incrementar (é gravado em RF(=tela))</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>repetir</translation>
    </message>
    <message>
        <source>The listing was written to &quot;%1&quot;.
No program is set up to show text files.</source>
        <translation>A listagem foi gravada em &quot;%1&quot;.
Nenhum programa está configurado para mostrar arquivos de texto.</translation>
    </message>
    <message>
        <source>Disassembly</source>
        <translation>Desmontagem</translation>
    </message>
    <message>
        <source>&amp;Full Speed</source>
        <translation>&amp;Velocidade máxima</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Passo para &amp;trás</translation>
    </message>
    <message>
        <source>Undo the last executed instruction</source>
        <translation>Desfazer a última instrução executada</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>&amp;Retroceder execução</translation>
    </message>
    <message>
        <source>Undo instructions back to the previous breakpoint</source>
        <translation>Desfazer instruções até o ponto de interrupção anterior</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>Ativar/desativar ponto de &amp;interrupção</translation>
    </message>
    <message>
        <source>Set or remove a breakpoint on the selected address</source>
        <translation>Inserir ou remover um ponto de interrupção no endereço selecionado</translation>
    </message>
    <message>
        <source>Clear &amp;All Breakpoints</source>
        <translation>Excluir t&amp;odos os pontos de interrupção</translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation>Remover todos os pontos de interrupção</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Debug Bar</source>
        <translation>Barra de &amp;depuração</translation>
    </message>
    <message>
        <source>Show what each instruction does</source>
        <translation>Mostrar o que cada instrução faz</translation>
    </message>
    <message>
        <source>Debug Bar</source>
        <translation>Barra de depuração</translation>
    </message>
    <message>
        <source>Stepped back to %1</source>
        <translation>Retrocedido até %1</translation>
    </message>
    <message>
        <source>No breakpoint at %1</source>
        <translation>Nenhum ponto de interrupção em %1</translation>
    </message>
    <message>
        <source>All breakpoints cleared</source>
        <translation>Todos os pontos de interrupção foram removidos</translation>
    </message>
    <message>
        <source>1 instruction per second</source>
        <translation>1 instrução por segundo</translation>
    </message>
    <message>
        <source>%1 instructions per second</source>
        <translation>%1 instruções por segundo</translation>
    </message>
    <message>
        <source>Stepped back 1 instruction to %1</source>
        <translation>Retrocedida 1 instrução até %1</translation>
    </message>
    <message>
        <source>Stepped back %1 instructions to %2</source>
        <translation>Retrocedidas %1 instruções até %2</translation>
    </message>
    <message>
        <source>%1
Do you want to save the program under another name?</source>
        <translation>%1
Deseja salvar o programa com outro nome?</translation>
    </message>
    <message>
        <source>Break the run</source>
        <translation>Interromper a execução</translation>
    </message>
    <message>
        <source>. The program will never halt.</source>
        <translation>. O programa nunca vai parar.</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Executar até o c&amp;ursor</translation>
    </message>
    <message>
        <source>Run until PC reaches the selected address</source>
        <translation>Executar até PC chegar ao endereço selecionado</translation>
    </message>
    <message>
        <source>&amp;Watchpoint</source>
        <translation>Ponto de o&amp;bservação</translation>
    </message>
    <message>
        <source>Break on &amp;Write</source>
        <translation>Parar ao &amp;escrever</translation>
    </message>
    <message>
        <source>Break after the program writes the current cell (again: remove)</source>
        <translation>Parar depois que o programa escrever a célula atual (de novo: remover)</translation>
    </message>
    <message>
        <source>Break on &amp;Change</source>
        <translation>Parar ao &amp;mudar</translation>
    </message>
    <message>
        <source>Break after the program changes the current cell (again: remove)</source>
        <translation>Parar depois que o programa mudar a célula atual (de novo: remover)</translation>
    </message>
    <message>
        <source>Break on a &amp;Value...</source>
        <translation>Parar em um &amp;valor...</translation>
    </message>
    <message>
        <source>Break after the program writes a chosen value to the current cell (again: remove)</source>
        <translation>Parar depois que o programa escrever um valor escolhido na célula atual (de novo: remover)</translation>
    </message>
    <message>
        <source>Clear &amp;All Watchpoints</source>
        <translation>Excluir &amp;todos os pontos de observação</translation>
    </message>
    <message>
        <source>Remove every watchpoint</source>
        <translation>Remover todos os pontos de observação</translation>
    </message>
    <message>
        <source>Instructions run: %1</source>
        <translation>Instruções executadas: %1</translation>
    </message>
    <message>
        <source>Running to %1...</source>
        <translation>Executando até %1...</translation>
    </message>
    <message>
        <source>Watchpoint on %1 removed</source>
        <translation>Ponto de observação em %1 removido</translation>
    </message>
    <message>
        <source>Watchpoint</source>
        <translation>Ponto de observação</translation>
    </message>
    <message>
        <source>Break when the program writes this value to %1 (hexadecimal):</source>
        <translation>Parar quando o programa escrever este valor em %1 (hexadecimal):</translation>
    </message>
    <message>
        <source>Watchpoint on %1: every write</source>
        <translation>Ponto de observação em %1: cada escrita</translation>
    </message>
    <message>
        <source>Watchpoint on %1: a change</source>
        <translation>Ponto de observação em %1: uma mudança</translation>
    </message>
    <message>
        <source>Watchpoint on %1: the value %2</source>
        <translation>Ponto de observação em %1: o valor %2</translation>
    </message>
    <message>
        <source>All watchpoints cleared</source>
        <translation>Todos os pontos de observação excluídos</translation>
    </message>
    <message>
        <source>Watchpoint: %1 %2-&gt;%3</source>
        <translation>Ponto de observação: %1 %2-&gt;%3</translation>
    </message>
    <message>
        <source>Cursor at %1</source>
        <translation>Cursor em %1</translation>
    </message>
</context>
<context>
    <name>TNarrationText</name>
    <message>
        <source> (&apos;%1&apos; written to the output)</source>
        <translation> (&apos;%1&apos; escrito na saída)</translation>
    </message>
    <message>
        <source> (character %1 written to the output)</source>
        <translation> (caractere %1 escrito na saída)</translation>
    </message>
    <message>
        <source>halt</source>
        <translation>parada</translation>
    </message>
    <message>
        <source>invalid instruction %1,%2</source>
        <translation>instrução inválida %1,%2</translation>
    </message>
    <message>
        <source>invalid instruction</source>
        <translation>instrução inválida</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = %3</source>
        <translation>%1 := memória[%2] = %3</translation>
    </message>
    <message>
        <source>%1 := %2</source>
        <translation>%1 := %2</translation>
    </message>
    <message>
        <source>memory[%1] := %2 = %3</source>
        <translation>memória[%1] := %2 = %3</translation>
    </message>
    <message>
        <source>%1 := %2 = %3</source>
        <translation>%1 := %2 = %3</translation>
    </message>
    <message>
        <source>%1 := %2 + %3 = %4 + %5 = %6</source>
        <translation>%1 := %2 + %3 = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 + %3 (floating point) = %4 + %5 = %6</source>
        <translation>%1 := %2 + %3 (ponto flutuante) = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 or %3 = %4 or %5 = %6</source>
        <translation>%1 := %2 ou %3 = %4 ou %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 and %3 = %4 and %5 = %6</source>
        <translation>%1 := %2 e %3 = %4 e %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 xor %3 = %4 xor %5 = %6</source>
        <translation>%1 := %2 xor %3 = %4 xor %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 rotated right by %3 = %4</source>
        <translation>%1 := %2 rotacionado à direita por %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1</source>
        <translation>salto para %1</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3, equal to R0)</source>
        <translation>salto para %1 (%2 = %3, igual a R0)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3, R0 = %4)</source>
        <translation>sem salto para %1 (%2 = %3, R0 = %4)</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = memory[%3] = %4</source>
        <translation>%1 := memória[%2] = memória[%3] = %4</translation>
    </message>
    <message>
        <source>memory[%1] = memory[%2] := %3 = %4</source>
        <translation>memória[%1] = memória[%2] := %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3 &lt;= R0 = %4, signed)</source>
        <translation>salto para %1 (%2 = %3 &lt;= R0 = %4, com sinal)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3 &gt; R0 = %4, signed)</source>
        <translation>sem salto para %1 (%2 = %3 &gt; R0 = %4, com sinal)</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Caminhos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Additional Help Address:</source>
        <translation>Endereço de ajuda adicional:</translation>
    </message>
    <message>
        <source>Select default help address</source>
        <translation>Escolher o endereço de ajuda padrão</translation>
    </message>
    <message>
        <source>Temporary List File:</source>
        <translation>Listagem temporária:</translation>
    </message>
    <message>
        <source>Select default temporary list file</source>
        <translation>Escolher o arquivo de listagem temporário padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TRunLoop</name>
    <message>
        <source>Endless loop: the state at step %1 repeats at every step</source>
        <translation>Laço infinito: o estado no passo %1 se repete a cada passo</translation>
    </message>
    <message>
        <source>Endless loop: the state at step %1 repeats every %2 steps</source>
        <translation>Laço infinito: o estado no passo %1 se repete a cada %2 passos</translation>
    </message>
    <message>
        <source> (its output to RF grows without end)</source>
        <translation> (sua saída para RF cresce sem fim)</translation>
    </message>
</context>
<context>
    <name>TValueInspector</name>
    <message>
        <source>%1 × 2^%2</source>
        <translation>%1 × 2^%2</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>caractere de controle</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sem sinal</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Com sinal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binário</translation>
    </message>
    <message>
        <source>Float (addf)</source>
        <translation>Ponto flutuante (addf)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractere</translation>
    </message>
    <message>
        <source>%1 = %2: %3, %4, %5, float %6, %7</source>
        <translation>%1 = %2: %3, %4, %5, ponto flutuante %6, %7</translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>O zoom de %1 % vale a partir da próxima inicialização</translation>
    </message>
    <message>
        <source>%1 % (too large for this screen)</source>
        <translation>%1 % (grande demais para esta tela)</translation>
    </message>
</context>
<context>
    <name>WebHelp</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>O sistema operacional está sem memória ou recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O arquivo especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>O caminho especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>O sistema operacional negou o acesso ao arquivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>O arquivo .EXE é inválido (.EXE não Win32 ou erro na imagem .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Ocorreu uma violação de compartilhamento.</translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation>A associação de arquivo está incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>Não foi possível concluir a transação DDE porque o tempo limite da solicitação se esgotou.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>Não foi possível concluir a transação DDE porque outras transações DDE estavam sendo processadas.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>Não há nenhum aplicativo associado à extensão de arquivo especificada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de vínculo dinâmico especificada não foi encontrada.</translation>
    </message>
    <message>
        <source>Cannot open Web help.
</source>
        <translation>Não é possível abrir a ajuda na Web.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
</TS>
