<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HelpText</name>
    <message>
        <source>No help available.</source>
        <translation>No hay ayuda disponible.</translation>
    </message>
    <message>
        <source>Please report this error with the following details:</source>
        <translation>Informe de este error con los siguientes datos:</translation>
    </message>
    <message>
        <source> (if applicable)</source>
        <translation> (si procede)</translation>
    </message>
    <message>
        <source>Instruction box</source>
        <translation>Cuadro de instrucción</translation>
    </message>
    <message>
        <source>The opcode of the instruction is chosen in this combo box. The Instructions help (Help menu) tells what every instruction does.</source>
        <translation>En este cuadro combinado se elige el código de operación de la instrucción. La ayuda «Instrucciones» (menú Ayuda) explica qué hace cada instrucción.</translation>
    </message>
    <message>
        <source>First instruction operand</source>
        <translation>Primer operando de la instrucción</translation>
    </message>
    <message>
        <source>The first operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>En este cuadro combinado se elige el primer operando de la instrucción. Si la instrucción no tiene ese operando, queda vacío.</translation>
    </message>
    <message>
        <source>Second instruction operand</source>
        <translation>Segundo operando de la instrucción</translation>
    </message>
    <message>
        <source>The second operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>En este cuadro combinado se elige el segundo operando de la instrucción. Si la instrucción no tiene ese operando, queda vacío.</translation>
    </message>
    <message>
        <source>Third instruction operand</source>
        <translation>Tercer operando de la instrucción</translation>
    </message>
    <message>
        <source>The third operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>En este cuadro combinado se elige el tercer operando de la instrucción. Si la instrucción no tiene ese operando, queda vacío.</translation>
    </message>
    <message>
        <source>Quorbel Trainer</source>
        <translation>Quorbel Trainer</translation>
    </message>
    <message>
        <source>Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a computer executes its instructions. A program is typed into the main memory, loaded from a file, or written in assembly language and assembled into memory; then it is run or stepped while memory and registers stay in view.</source>
        <translation>Quorbel Trainer simula el Quorbel, un pequeño ordenador de 8 bits, para aprender cómo un ordenador ejecuta sus instrucciones. Un programa se teclea en la memoria principal, se carga desde un archivo o se escribe en lenguaje ensamblador y se ensambla en la memoria; después se ejecuta de corrido o paso a paso mientras la memoria y los registros siguen a la vista.</translation>
    </message>
    <message>
        <source>Where to start: read the help topics Instructions and Assembler Syntax in the Help menu, then press the ASM button to open the assembler editor and try the examples of the Help menu.</source>
        <translation>Por dónde empezar: lea los temas de ayuda «Instrucciones» y «Sintaxis del ensamblador» del menú Ayuda, pulse después el botón Asm para abrir el editor del ensamblador y pruebe los ejemplos del menú Ayuda.</translation>
    </message>
    <message>
        <source>Author: the Quorbel Trainer team</source>
        <translation>Autor: el equipo de Quorbel Trainer</translation>
    </message>
    <message>
        <source>E-mail: quorbel-trainer@example.org</source>
        <translation>Correo electrónico: quorbel-trainer@example.org</translation>
    </message>
    <message>
        <source>Additional help address</source>
        <translation>Dirección de ayuda adicional</translation>
    </message>
    <message>
        <source>The address that the Web help command of the Help menu opens: an internet address, such as</source>
        <translation>La dirección que abre la orden «Ayuda web» del menú Ayuda: una dirección de Internet, como</translation>
    </message>
    <message>
        <source>or the path of a local help file, such as</source>
        <translation>o la ruta de un archivo de ayuda local, como</translation>
    </message>
    <message>
        <source>Set default additional help address</source>
        <translation>Restablecer la dirección de ayuda predeterminada</translation>
    </message>
    <message>
        <source>The Default button puts the default help address back into the field; OK keeps it.</source>
        <translation>El botón Predeterminado vuelve a poner en el campo la dirección de ayuda predeterminada; Aceptar la conserva.</translation>
    </message>
    <message>
        <source>Temporary assembly list file</source>
        <translation>Archivo temporal de listado del ensamblador</translation>
    </message>
    <message>
        <source>The name of the listing file that the Disasm button writes and shows. A name without a path, such as %1, is created in the temporary directory.</source>
        <translation>El nombre del archivo de listado que el botón Disasm escribe y muestra. Un nombre sin ruta, como %1, se crea en el directorio temporal.</translation>
    </message>
    <message>
        <source>Set default temporary assembly list file</source>
        <translation>Restablecer el archivo de listado predeterminado</translation>
    </message>
    <message>
        <source>The Default button puts the default name %1 back into the field; OK keeps it.</source>
        <translation>El botón Predeterminado vuelve a poner en el campo el nombre predeterminado %1; Aceptar lo conserva.</translation>
    </message>
    <message>
        <source>About Dialog</source>
        <translation>Cuadro Acerca de</translation>
    </message>
    <message>
        <source>Close closes this window; Info shows the information about the program.</source>
        <translation>Cerrar cierra esta ventana; Info muestra la información sobre el programa.</translation>
    </message>
    <message>
        <source>The upper part of the information window is fixed; the lower part comes from the file %1 in the folder of %2.</source>
        <translation>La parte superior de la ventana de información es fija; la parte inferior procede del archivo %1 de la carpeta de %2.</translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation>Ventana de ayuda</translation>
    </message>
    <message>
        <source>This window shows the chosen help topic. General topics are in the Help menu: Instructions and Assembler Syntax.</source>
        <translation>Esta ventana muestra el tema de ayuda elegido. Los temas generales están en el menú Ayuda: Instrucciones y Sintaxis del ensamblador.</translation>
    </message>
    <message>
        <source>Each error gives the line number, the error and the reason. Click an error to move the cursor to its place in the text; Ctrl-N and Ctrl-P step to the next and the previous error.</source>
        <translation>Cada error indica el número de línea, el error y el motivo. Al hacer clic en un error, el cursor va a su lugar en el texto; Ctrl+N y Ctrl+P pasan al error siguiente y al anterior.</translation>
    </message>
    <message>
        <source>Quorbel Assembler Editor</source>
        <translation>Editor del ensamblador Quorbel</translation>
    </message>
    <message>
        <source>Programs are loaded and saved through the File menu and assembled through the &quot;Assemble!&quot; menu.</source>
        <translation>Los programas se cargan y se guardan con el menú Archivo y se ensamblan con el menú «¡Ensamblar!».</translation>
    </message>
    <message>
        <source>Syntax highlighting is switched on and off with &quot;Use Syntaxhighlight&quot; in the Edit menu.</source>
        <translation>El resaltado de sintaxis se activa y desactiva con «Usar resaltado de sintaxis» en el menú Edición.</translation>
    </message>
    <message>
        <source>Errors go to the error box below the text; a correct program goes into the main memory of the simulator.</source>
        <translation>Los errores van al cuadro de errores bajo el texto; un programa correcto pasa a la memoria principal del simulador.</translation>
    </message>
    <message>
        <source>Error Box</source>
        <translation>Cuadro de errores</translation>
    </message>
    <message>
        <source>Assemble button</source>
        <translation>Botón Ensamblar</translation>
    </message>
    <message>
        <source>Assembles the file. Without errors the program is written into main memory and the simulator is activated; errors go to the error box.</source>
        <translation>Ensambla el archivo. Sin errores, el programa se escribe en la memoria principal y se activa el simulador; los errores van al cuadro de errores.</translation>
    </message>
    <message>
        <source>Quorbel Assembler - Main Window</source>
        <translation>Ensamblador Quorbel – ventana principal</translation>
    </message>
    <message>
        <source>The assembler editor: the editing area above, the error box and the Assemble button below.</source>
        <translation>El editor del ensamblador: arriba el área de edición, debajo el cuadro de errores y el botón Ensamblar.</translation>
    </message>
    <message>
        <source>Status bar (assembler)</source>
        <translation>Barra de estado (ensamblador)</translation>
    </message>
    <message>
        <source>The three panels of the status bar:</source>
        <translation>Los tres paneles de la barra de estado:</translation>
    </message>
    <message>
        <source>the cursor position, as line: column</source>
        <translation>la posición del cursor, como línea: columna</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the text was edited since it was last saved</source>
        <translation>«Modificado» si el texto se editó desde la última vez que se guardó</translation>
    </message>
    <message>
        <source>Insert or Overwrite: the typing mode (Insert key)</source>
        <translation>Insertar o Sobrescribir: el modo de escritura (tecla Insert)</translation>
    </message>
    <message>
        <source>invalid instruction: the program stops with &quot;Invalid instruction&quot;</source>
        <translation>instrucción no válida: el programa se detiene con «Instrucción no válida»</translation>
    </message>
    <message>
        <source>R := contents of memory cell XY</source>
        <translation>R := contenido de la celda de memoria XY</translation>
    </message>
    <message>
        <source>R := XY (the value itself)</source>
        <translation>R := XY (el propio valor)</translation>
    </message>
    <message>
        <source>memory cell XY := R</source>
        <translation>celda de memoria XY := R</translation>
    </message>
    <message>
        <source>S := R (copy register R into register S)</source>
        <translation>S := R (copia el registro R en el registro S)</translation>
    </message>
    <message>
        <source>The first operand digit is 0. The assembler names the destination first: &lt;tt&gt;move R5,R2&lt;/tt&gt; copies R2 into R5.</source>
        <translation>La primera cifra de operando es 0. El ensamblador nombra primero el destino: &lt;tt&gt;move R5,R2&lt;/tt&gt; copia R2 en R5.</translation>
    </message>
    <message>
        <source>R := S + T (integers)</source>
        <translation>R := S + T (enteros)</translation>
    </message>
    <message>
        <source>Integer addition in two&apos;s complement; a carry out of the 8 bits is lost (FF + 02 = 01).</source>
        <translation>Suma entera en complemento a dos; un acarreo que sale de los 8 bits se pierde (FF + 02 = 01).</translation>
    </message>
    <message>
        <source>R := S + T (floating point)</source>
        <translation>R := S + T (coma flotante)</translation>
    </message>
    <message>
        <source>A floating point byte: bit 7 the sign, bits 6-4 the exponent e (0-7), bits 3-0 the mantissa m (0-15); its value is m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. A sum that does not fit is cut down to 4 mantissa bits (16 + 1 gives 16).</source>
        <translation>Un byte en coma flotante: el bit 7 es el signo, los bits 6-4 el exponente e (0-7), los bits 3-0 la mantisa m (0-15); su valor es m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. Una suma que no cabe se recorta a 4 bits de mantisa (16 + 1 da 16).</translation>
    </message>
    <message>
        <source>R := S OR T</source>
        <translation>R := S OR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S or in T (or in both).</source>
        <translation>Bit a bit: un bit es 1 cuando es 1 en S o en T (o en ambos).</translation>
    </message>
    <message>
        <source>R := S AND T</source>
        <translation>R := S AND T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S and in T.</source>
        <translation>Bit a bit: un bit es 1 cuando es 1 en S y en T.</translation>
    </message>
    <message>
        <source>R := S XOR T</source>
        <translation>R := S XOR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in exactly one of S and T.</source>
        <translation>Bit a bit: un bit es 1 cuando es 1 en exactamente uno de S y T.</translation>
    </message>
    <message>
        <source>rotate R X times to the right</source>
        <translation>rotar R X veces a la derecha</translation>
    </message>
    <message>
        <source>The bits shifted out at the right come back at the left. X = 0 or 8 leaves R unchanged; X = 9 to F rotate by 1 to 7.</source>
        <translation>Los bits que salen por la derecha vuelven a entrar por la izquierda. X = 0 u 8 deja R sin cambios; X = 9 a F rotan de 1 a 7.</translation>
    </message>
    <message>
        <source>jump to XY when R = R0</source>
        <translation>salto a XY si R = R0</translation>
    </message>
    <message>
        <source>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; always jumps: that is &lt;tt&gt;jmp XY&lt;/tt&gt;.</source>
        <translation>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; salta siempre: es &lt;tt&gt;jmp XY&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>stop the program</source>
        <translation>detener el programa</translation>
    </message>
    <message>
        <source>R := contents of the memory cell whose address is in S</source>
        <translation>R := contenido de la celda de memoria cuya dirección está en S</translation>
    </message>
    <message>
        <source>the memory cell whose address is in S := R</source>
        <translation>la celda de memoria cuya dirección está en S := R</translation>
    </message>
    <message>
        <source>jump to XY when R &amp;lt;= R0</source>
        <translation>salto a XY si R &amp;lt;= R0</translation>
    </message>
    <message>
        <source>R and R0 are compared as signed numbers in two&apos;s complement (80 to FF are -128 to -1).</source>
        <translation>R y R0 se comparan como números con signo en complemento a dos (80 a FF son -128 a -1).</translation>
    </message>
    <message>
        <source>Load the value 8A into register 5: opcode 2 (load R,XY), register 5, value 8A.</source>
        <translation>Cargar el valor 8A en el registro 5: código de operación 2 (load R,XY), registro 5, valor 8A.</translation>
    </message>
    <message>
        <source>Move (copy) register 2 to register 5: opcode 4, the digit 0, from register 2, to register 5.</source>
        <translation>Mover (copiar) el registro 2 al registro 5: código de operación 4, la cifra 0, desde el registro 2, al registro 5.</translation>
    </message>
    <message>
        <source>Load register 5 from the memory cell whose address is in register 2: opcode D, the digit 0, register 5, address register 2.</source>
        <translation>Cargar el registro 5 desde la celda de memoria cuya dirección está en el registro 2: código de operación D, la cifra 0, registro 5, registro de dirección 2.</translation>
    </message>
    <message>
        <source>Data bytes. A number (-128 to 255) gives one byte, a negative one in two&apos;s complement; a string gives one byte per character (its ASCII code).</source>
        <translation>Bytes de datos. Un número (-128 a 255) da un byte, uno negativo en complemento a dos; una cadena da un byte por carácter (su código ASCII).</translation>
    </message>
    <message>
        <source>The code that follows is placed from address adr (0 to 255) on. It emits no bytes.</source>
        <translation>El código que sigue se coloca a partir de la dirección adr (0 a 255). No genera bytes.</translation>
    </message>
    <message>
        <source>R := the number n (-128 to 255), or the address of the label.</source>
        <translation>R := el número n (-128 a 255), o la dirección de la etiqueta.</translation>
    </message>
    <message>
        <source>R := the contents of memory cell adr (0 to 255), or of the cell at the label.</source>
        <translation>R := el contenido de la celda de memoria adr (0 a 255), o de la celda de la etiqueta.</translation>
    </message>
    <message>
        <source>R := the contents of the memory cell whose address is in register S.</source>
        <translation>R := el contenido de la celda de memoria cuya dirección está en el registro S.</translation>
    </message>
    <message>
        <source>Memory cell adr (0 to 255), or the cell at the label, := R.</source>
        <translation>Celda de memoria adr (0 a 255), o la celda de la etiqueta, := R.</translation>
    </message>
    <message>
        <source>The memory cell whose address is in register S := R.</source>
        <translation>La celda de memoria cuya dirección está en el registro S := R.</translation>
    </message>
    <message>
        <source>R := S: copies register S into register R.</source>
        <translation>R := S: copia el registro S en el registro R.</translation>
    </message>
    <message>
        <source>R := S + T, integers in two&apos;s complement.</source>
        <translation>R := S + T, enteros en complemento a dos.</translation>
    </message>
    <message>
        <source>R := S + T, floating point bytes (see the instructions help).</source>
        <translation>R := S + T, bytes en coma flotante (véase la ayuda de las instrucciones).</translation>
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
        <translation>Rota R n veces a la derecha (n de 0 a 15).</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, when R equals R0.</source>
        <translation>Salta a adr, o a la etiqueta, si R es igual a R0.</translation>
    </message>
    <message>
        <source>Jumps when R is less than or equal to R0, both read as signed numbers.</source>
        <translation>Salta si R es menor o igual que R0, ambos leídos como números con signo.</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, always.</source>
        <translation>Salta siempre a adr, o a la etiqueta.</translation>
    </message>
    <message>
        <source>Stops the program.</source>
        <translation>Detiene el programa.</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>palabras clave</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>números</translation>
    </message>
    <message>
        <source>strings</source>
        <translation>cadenas</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>comentarios</translation>
    </message>
    <message>
        <source>syntax errors</source>
        <translation>errores de sintaxis</translation>
    </message>
    <message>
        <source>gives</source>
        <translation>da</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>Código op.</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>Operandos</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>Ensamblador</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>p. ej.</translation>
    </message>
    <message>
        <source>Every instruction is two bytes: four hexadecimal digits. The opcode is the first digit; the other three digits are the operands. R, S and T stand for a register number (0 to F), X for one hexadecimal digit, XY for two digits (a value or an address) and 0 for a digit that must be 0.</source>
        <translation>Cada instrucción ocupa dos bytes: cuatro cifras hexadecimales. El código de operación es la primera cifra; las otras tres cifras son los operandos. R, S y T representan un número de registro (0 a F), X una cifra hexadecimal, XY dos cifras (un valor o una dirección) y 0 una cifra que debe ser 0.</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Quorbel instructions:</source>
        <translation>Instrucciones del Quorbel:</translation>
    </message>
    <message>
        <source>A line holds at most one instruction. Blanks and tabs may stand between all its parts; an empty line is allowed.</source>
        <translation>Una línea contiene como máximo una instrucción. Entre todas sus partes puede haber espacios y tabuladores; se permite una línea vacía.</translation>
    </message>
    <message>
        <source>A name for the address of the instruction or data that follows it. A label may be used before the line that defines it. A word that is a mnemonic or a register is no label: R1 is a register, R10 and RG are labels.</source>
        <translation>Un nombre para la dirección de la instrucción o los datos que siguen. Una etiqueta puede usarse antes de la línea que la define. Una palabra que es un mnemónico o un registro no es una etiqueta: R1 es un registro, R10 y RG son etiquetas.</translation>
    </message>
    <message>
        <source>A mnemonic with its operands, separated by commas (see below).</source>
        <translation>Un mnemónico con sus operandos, separados por comas (véase más abajo).</translation>
    </message>
    <message>
        <source>From &lt;tt&gt;;&lt;/tt&gt; to the end of the line; the assembler skips it.</source>
        <translation>Desde &lt;tt&gt;;&lt;/tt&gt; hasta el final de la línea; el ensamblador lo omite.</translation>
    </message>
    <message>
        <source>R0 to RF, the 16 general purpose registers.</source>
        <translation>R0 a RF, los 16 registros de propósito general.</translation>
    </message>
    <message>
        <source>Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in front) or binary (b at the end). A number with h at its end must start with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). Only decimal numbers can be negative.</source>
        <translation>Decimal (con o sin d), hexadecimal (h al final, o $ o 0x delante) o binario (b al final). Un número con h al final debe empezar por una cifra: ABh es una etiqueta, 0ABh el número. Sin h, $ ni 0x, una última letra d o b significa decimal o binario: 1D es 1, 1B es 1 (escriba 1Dh, 1Bh). Solo los números decimales pueden ser negativos.</translation>
    </message>
    <message>
        <source>Characters between single or double quotes, used with db. A string in single quotes may hold double quotes and the other way round.</source>
        <translation>Caracteres entre comillas simples o dobles, usados con db. Una cadena entre comillas simples puede contener comillas dobles, y al revés.</translation>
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
        <translation>Líneas</translation>
    </message>
    <message>
        <source>[ ] encloses what may be left out, { } what may be repeated, | separates the choices.</source>
        <translation>[ ] encierra lo que puede omitirse, { } lo que puede repetirse, | separa las opciones.</translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation>Mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Mnemonics, register names, hexadecimal digits and the letters h, d, b and x of numbers may be written in capitals or small letters: LOAD, load and Load are the same. Labels are case-sensitive: Loop and loop are two labels.</source>
        <translation>Los mnemónicos, los nombres de registro, las cifras hexadecimales y las letras h, d, b y x de los números pueden escribirse en mayúsculas o minúsculas: LOAD, load y Load son lo mismo. Las etiquetas distinguen mayúsculas de minúsculas: Loop y loop son dos etiquetas.</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>The editor shows the parts of a line in these formats:</source>
        <translation>El editor muestra las partes de una línea con estos formatos:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>R, S and T are registers, n a number, adr an address (0 to 255).</source>
        <translation>R, S y T son registros, n un número, adr una dirección (0 a 255).</translation>
    </message>
    <message>
        <source>A program</source>
        <translation>Un programa</translation>
    </message>
    <message>
        <source>gives %1; it adds 1 to the byte at Value.</source>
        <translation>da %1; suma 1 al byte de Value.</translation>
    </message>
    <message>
        <source>Quorbel Assembler syntax</source>
        <translation>Sintaxis del ensamblador Quorbel</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(espacio)</translation>
    </message>
    <message>
        <source>No help available</source>
        <translation>No hay ayuda disponible</translation>
    </message>
    <message>
        <source>Main memory</source>
        <translation>Memoria principal</translation>
    </message>
    <message>
        <source>The main memory holds the program and its data: 256 cells with the addresses 00 to FF, each holding a hexadecimal value 00 to FF.</source>
        <translation>La memoria principal contiene el programa y sus datos: 256 celdas con las direcciones 00 a FF, cada una con un valor hexadecimal de 00 a FF.</translation>
    </message>
    <message>
        <source>To change a cell, double-click it, or select it and type the new value.</source>
        <translation>Para cambiar una celda, haga doble clic en ella, o selecciónela y escriba el nuevo valor.</translation>
    </message>
    <message>
        <source>Cells selected with the mouse can be copied, or cut (cleared), and pasted at a selected cell. Cut, Copy and Paste are in the Edit menu and in the popup menu of the memory (right mouse button).</source>
        <translation>Las celdas seleccionadas con el ratón pueden copiarse, o cortarse (borrarse), y pegarse en una celda seleccionada. Cortar, Copiar y Pegar están en el menú Edición y en el menú contextual de la memoria (botón derecho del ratón).</translation>
    </message>
    <message>
        <source>General purpose registers</source>
        <translation>Registros de propósito general</translation>
    </message>
    <message>
        <source>The sixteen registers R0 to RF each hold a value 00 to FF. A register is changed like a memory cell: double-click it, or select it and type the new value.</source>
        <translation>Los dieciséis registros R0 a RF contienen cada uno un valor de 00 a FF. Un registro se cambia como una celda de memoria: haga doble clic en él, o selecciónelo y escriba el nuevo valor.</translation>
    </message>
    <message>
        <source>A value written to register RF is shown in the output window as an ASCII character.</source>
        <translation>Un valor escrito en el registro RF se muestra en la ventana de salida como carácter ASCII.</translation>
    </message>
    <message>
        <source>System registers</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <source>the program counter: the address of the next instruction (00 to FF). It can be changed, to run the program from another address.</source>
        <translation>el contador de programa: la dirección de la siguiente instrucción (00 a FF). Puede cambiarse para ejecutar el programa desde otra dirección.</translation>
    </message>
    <message>
        <source>the instruction register: the last executed instruction. It cannot be changed.</source>
        <translation>el registro de instrucción: la última instrucción ejecutada. No puede cambiarse.</translation>
    </message>
    <message>
        <source>Zero program counter (PC)</source>
        <translation>Poner a cero el contador de programa (PC)</translation>
    </message>
    <message>
        <source>The =0 button sets PC to zero, so that the program starts again at address 00.</source>
        <translation>El botón =0 pone PC a cero, para que el programa empiece de nuevo en la dirección 00.</translation>
    </message>
    <message>
        <source>Open file button</source>
        <translation>Botón Abrir</translation>
    </message>
    <message>
        <source>Opens a memory image (%1 file) into main memory, or an assembly file (%2 file) in the assembler editor.</source>
        <translation>Abre una imagen de memoria (archivo %1) en la memoria principal, o un archivo de ensamblador (archivo %2) en el editor del ensamblador.</translation>
    </message>
    <message>
        <source>Save file button</source>
        <translation>Botón Guardar</translation>
    </message>
    <message>
        <source>Saves the main memory as a memory image in a %1 file.</source>
        <translation>Guarda la memoria principal como imagen de memoria en un archivo %1.</translation>
    </message>
    <message>
        <source>Run program button</source>
        <translation>Botón Ejecutar</translation>
    </message>
    <message>
        <source>Runs the program from the address in PC until Break is pressed, a halt instruction is executed or an invalid instruction is met.</source>
        <translation>Ejecuta el programa desde la dirección de PC hasta que se pulsa Pausa, se ejecuta una instrucción halt o se encuentra una instrucción no válida.</translation>
    </message>
    <message>
        <source>Step program button</source>
        <translation>Botón Paso</translation>
    </message>
    <message>
        <source>Executes the instruction at the address in PC and advances PC to the next instruction.</source>
        <translation>Ejecuta la instrucción de la dirección de PC y avanza PC a la siguiente instrucción.</translation>
    </message>
    <message>
        <source>Break when running button</source>
        <translation>Botón Pausa (durante la ejecución)</translation>
    </message>
    <message>
        <source>Stops the running program. PC keeps the address of the next instruction, so Run or Step goes on from there.</source>
        <translation>Detiene el programa en ejecución. PC conserva la dirección de la siguiente instrucción, de modo que Ejecutar o Paso continúan desde ahí.</translation>
    </message>
    <message>
        <source>Clear Memory/Registers button</source>
        <translation>Botón Borrar memoria/registros</translation>
    </message>
    <message>
        <source>Opens the dialog in which the main memory, the registers and/or PC are cleared.</source>
        <translation>Abre el cuadro de diálogo en el que se borran la memoria principal, los registros y/o PC.</translation>
    </message>
    <message>
        <source>Output window</source>
        <translation>Ventana de salida</translation>
    </message>
    <message>
        <source>Every value written to register RF appears here as an ASCII character. The printable codes:</source>
        <translation>Cada valor escrito en el registro RF aparece aquí como carácter ASCII. Los códigos imprimibles:</translation>
    </message>
    <message>
        <source>View assembly listing button</source>
        <translation>Botón Ver listado de ensamblador</translation>
    </message>
    <message>
        <source>Writes the memory as assembly instructions to the listing file and shows the assembly listing in the system&apos;s text editor. Comments can be written in the listing after a semicolon (%1).</source>
        <translation>Escribe la memoria como instrucciones de ensamblador en el archivo de listado y muestra el listado en el editor de texto del sistema. En el listado pueden escribirse comentarios tras un punto y coma (%1).</translation>
    </message>
    <message>
        <source>Disasseble window</source>
        <translation>Ventana de desensamblado</translation>
    </message>
    <message>
        <source>The main memory shown as instructions, one line for every two bytes. An example line:</source>
        <translation>La memoria principal mostrada como instrucciones, una línea por cada dos bytes. Una línea de ejemplo:</translation>
    </message>
    <message>
        <source>the address of the instruction</source>
        <translation>la dirección de la instrucción</translation>
    </message>
    <message>
        <source>the two bytes of the instruction</source>
        <translation>los dos bytes de la instrucción</translation>
    </message>
    <message>
        <source>the mnemonic and the operands</source>
        <translation>el mnemónico y los operandos</translation>
    </message>
    <message>
        <source>the comment area</source>
        <translation>el área de comentario</translation>
    </message>
    <message>
        <source>the immediate value in hexadecimal and as a signed decimal number</source>
        <translation>el valor inmediato en hexadecimal y como número decimal con signo</translation>
    </message>
    <message>
        <source>Double-click a line to set PC to that instruction. Right-click a line to open the instruction dialog, in which the instruction is put together with four combo boxes.</source>
        <translation>Haga doble clic en una línea para poner PC en esa instrucción. Haga clic derecho en una línea para abrir el cuadro de instrucción, en el que la instrucción se compone con cuatro cuadros combinados.</translation>
    </message>
    <message>
        <source>Memory address</source>
        <translation>Dirección de memoria</translation>
    </message>
    <message>
        <source>General purpose register name</source>
        <translation>Nombre del registro de propósito general</translation>
    </message>
    <message>
        <source>System register name</source>
        <translation>Nombre del registro del sistema</translation>
    </message>
    <message>
        <source>= Program Counter</source>
        <translation>= contador de programa (Program Counter)</translation>
    </message>
    <message>
        <source>= Instruction Register</source>
        <translation>= registro de instrucción (Instruction Register)</translation>
    </message>
    <message>
        <source>Status bar (simulator)</source>
        <translation>Barra de estado (simulador)</translation>
    </message>
    <message>
        <source>the address of the selected memory cell, or the selected range</source>
        <translation>la dirección de la celda de memoria seleccionada, o el rango seleccionado</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the memory changed since it was last loaded or saved</source>
        <translation>«Modificado» si la memoria cambió desde la última vez que se cargó o guardó</translation>
    </message>
    <message>
        <source>the execution status: Ready, Running..., Halted or Invalid instruction</source>
        <translation>el estado de ejecución: Listo, Ejecutando..., Detenido o Instrucción no válida</translation>
    </message>
    <message>
        <source>Start up Assembler Editor</source>
        <translation>Abrir el editor del ensamblador</translation>
    </message>
    <message>
        <source>The Asm button opens an assembler editor, in which programs are written in assembly language and assembled into main memory.</source>
        <translation>El botón Asm abre un editor del ensamblador, en el que los programas se escriben en lenguaje ensamblador y se ensamblan en la memoria principal.</translation>
    </message>
    <message>
        <source>Quorbel - Main Window</source>
        <translation>Quorbel – ventana principal</translation>
    </message>
    <message>
        <source>The main window of the simulator: the main memory, the registers, the disassembly and output windows and the buttons that run the program.</source>
        <translation>La ventana principal del simulador: la memoria principal, los registros, las ventanas de desensamblado y de salida y los botones que ejecutan el programa.</translation>
    </message>
    <message>
        <source>General topics are in the Help menu: Instructions and Assembler Syntax. For help about a control, click the &quot;What&apos;s this?&quot; button at the top right, then the control.</source>
        <translation>Los temas generales están en el menú Ayuda: Instrucciones y Sintaxis del ensamblador. Para obtener ayuda sobre un control, haga clic en el botón «¿Qué es esto?» de arriba a la derecha y después en el control.</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menú Ver</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom&lt;/b&gt; draws every window larger, for a projector or a screen with small pixels: 100, 125, 150, 175, 200 or 250 %. Texts, grids, lists and button images are drawn at the new size, and the windows keep their proportions. The zoom is remembered and applies at the next start of the program. A screen the system already scales is scaled on top of that.</source>
        <translation>&lt;b&gt;Zoom&lt;/b&gt; dibuja cada ventana más grande, para un proyector o una pantalla de píxeles pequeños: 100, 125, 150, 175, 200 o 250 %. Los textos, cuadrículas, listas e imágenes de los botones se dibujan al nuevo tamaño y las ventanas conservan sus proporciones. El zoom se recuerda y se aplica en el próximo inicio del programa. Una pantalla que el sistema ya escala se escala además.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Theme&lt;/b&gt; sets the colours of every window: Light (the usual colours), Dark (light text on dark backgrounds), or System (dark when the desktop uses dark colours). The theme applies at once and is remembered.</source>
        <translation>&lt;b&gt;Tema&lt;/b&gt; fija los colores de todas las ventanas: Claro (los colores habituales), Oscuro (texto claro sobre fondo oscuro) o Sistema (oscuro cuando el escritorio usa colores oscuros). El tema se aplica al momento y se recuerda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Screen readers&lt;/b&gt; read the grids as tables: each cell is read with its address (or register name) and its value, the current cell as it moves and a cell as it is changed. The disassembly list is read as a list whose current line follows PC, the output window as text.</source>
        <translation>Los &lt;b&gt;lectores de pantalla&lt;/b&gt; leen las cuadrículas como tablas: cada celda con su dirección (o nombre de registro) y su valor, la celda actual cuando se mueve y una celda cuando cambia. La lista de desensamblado se lee como una lista cuya línea actual sigue a PC, la ventana de salida como texto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt; sets the language of the windows, menus, messages and help: the system&apos;s own (System default), or English, German, French, Spanish, Brazilian Portuguese or Simplified Chinese, each named in its own language. The choice is remembered and applies at the next start of the program. The assembler&apos;s mnemonics and messages stay English.</source>
        <translation>&lt;b&gt;Idioma&lt;/b&gt; fija el idioma de las ventanas, menús, mensajes y ayuda: el del sistema (Predeterminado del sistema), o inglés, alemán, francés, español, portugués de Brasil o chino simplificado, cada uno con su nombre en su propio idioma. La elección se recuerda y se aplica en el próximo inicio del programa. Los mnemónicos y los mensajes del ensamblador siguen en inglés.</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Comprobar programa</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Check Program...&lt;/b&gt; checks the program in memory against an assignment&apos;s check file (a .toml file from your teacher) before you hand it in. In the assembler editor, &lt;b&gt;File &amp;gt; Assemble and Check&lt;/b&gt; (Ctrl+Shift+F9) assembles the source into memory first. The check runs every case on a copy of the program: memory, registers and output in the window stay as they are. The check file chosen last is offered again.</source>
        <translation>&lt;b&gt;Archivo &amp;gt; Comprobar programa...&lt;/b&gt; comprueba el programa de la memoria con el archivo de comprobación de una tarea (un archivo .toml de su profesor) antes de entregarlo. En el editor del ensamblador, &lt;b&gt;Archivo &amp;gt; Ensamblar y comprobar&lt;/b&gt; (Ctrl+Mayús+F9) ensambla primero el código fuente en la memoria. La comprobación ejecuta cada caso sobre una copia del programa: la memoria, los registros y la salida de la ventana quedan como están. Se vuelve a ofrecer el último archivo de comprobación elegido.</translation>
    </message>
    <message>
        <source>The report lists each case with pass or FAIL and its points. Choose a case to see what it expected beside what your program did; the rows that differ are marked. &lt;b&gt;Load Set-up into Simulator&lt;/b&gt; puts that case&apos;s program, registers and PC into the main window, so you can step through it and find the fault.</source>
        <translation>El informe muestra cada caso con superado o FALLO y sus puntos. Elija un caso para ver lo que se esperaba junto a lo que hizo su programa; las filas que difieren están marcadas. &lt;b&gt;Cargar la configuración inicial en el simulador&lt;/b&gt; pone el programa, los registros y PC de ese caso en la ventana principal, para recorrerlo paso a paso y encontrar el error.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Endless loops.&lt;/b&gt; The Quorbel is deterministic: when its whole state (memory, registers and PC) comes back, the program repeats it forever and never halts. A check names such a case &quot;endless loop: the state at step N repeats every L steps&quot;, also when the loop keeps writing to RF. When a Run in the main window enters an endless loop, the status bar says so and offers to break the run.</source>
        <translation>&lt;b&gt;Bucles infinitos.&lt;/b&gt; El Quorbel es determinista: cuando vuelve todo su estado (memoria, registros y PC), el programa lo repite para siempre y nunca se detiene. Una comprobación indica ese caso como «endless loop: the state at step N repeats every L steps», también cuando el bucle sigue escribiendo en RF. Cuando una ejecución en la ventana principal entra en un bucle infinito, la barra de estado lo indica y ofrece interrumpir la ejecución.</translation>
    </message>
    <message>
        <source>- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -</source>
        <translation>- - - - - - - - (a continuación, el contenido de Vantle.info) - - - - - - - -</translation>
    </message>
    <message>
        <source>Step Back (Shift+F8)</source>
        <translation>Paso atrás (Mayús+F8)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Step Back undoes the last executed instruction exactly: memory, registers, PC, IR, the disassembly list and the output window show again what they showed before it. Repeat it to go further back.</source>
        <translation>Ejecutar &amp;gt; Paso atrás deshace exactamente la última instrucción ejecutada: la memoria, los registros, PC, IR, la lista de desensamblado y la ventana de salida vuelven a mostrar lo que mostraban antes de ella. Repítalo para retroceder más.</translation>
    </message>
    <message>
        <source>Every instruction that Run or Step executes is remembered, at least the last million; the oldest are forgotten first. Typing in a cell, Open, Clear, assembling or the instruction dialog start a new history. With no history the command is not available.</source>
        <translation>Cada instrucción que ejecutan Ejecutar o Paso se recuerda, al menos el último millón; las más antiguas se olvidan primero. Escribir en una celda, Abrir, Borrar, ensamblar o el cuadro de instrucción inician un historial nuevo. Sin historial, la orden no está disponible.</translation>
    </message>
    <message>
        <source>Run Back</source>
        <translation>Ejecutar hacia atrás</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run Back undoes instructions until the one at a breakpoint is undone, or to the start of the history. The window then shows the state before that instruction ran.</source>
        <translation>Ejecutar &amp;gt; Ejecutar hacia atrás deshace instrucciones hasta deshacer la de un punto de interrupción, o hasta el comienzo del historial. La ventana muestra entonces el estado anterior a esa instrucción.</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F5)</source>
        <translation>Alternar punto de interrupción (F5)</translation>
    </message>
    <message>
        <source>A breakpoint stops Run before the instruction at its address is executed; the status bar then says &quot;Breakpoint at&quot; and the address. Run or Step continue from there.</source>
        <translation>Un punto de interrupción detiene Ejecutar antes de que se ejecute la instrucción de su dirección; la barra de estado muestra entonces «Punto de interrupción en» y la dirección. Ejecutar o Paso continúan desde ahí.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Toggle Breakpoint sets or removes the breakpoint on the current cell of the main memory when the memory has the focus, otherwise on the selected line of the disassembly list. A breakpoint is shown as a red frame in the memory and a red dot at the end of its disassembly line. A breakpoint on an address the program never reaches does nothing.</source>
        <translation>Ejecutar &amp;gt; Alternar punto de interrupción pone o quita el punto de interrupción en la celda actual de la memoria principal cuando la memoria tiene el foco, y si no, en la línea seleccionada de la lista de desensamblado. Un punto de interrupción se muestra como un marco rojo en la memoria y un punto rojo al final de su línea de desensamblado. Un punto de interrupción en una dirección que el programa nunca alcanza no hace nada.</translation>
    </message>
    <message>
        <source>Clear All Breakpoints (Ctrl+Shift+F5)</source>
        <translation>Eliminar todos los puntos de interrupción (Ctrl+Mayús+F5)</translation>
    </message>
    <message>
        <source>Removes every breakpoint, also those set on source lines in the assembler editor.</source>
        <translation>Quita todos los puntos de interrupción, también los puestos en líneas del código fuente en el editor del ensamblador.</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Velocidad de ejecución</translation>
    </message>
    <message>
        <source>Run &amp;gt; Speed chooses how fast Run executes: at full speed, or 1, 2, 5, 10, 50, 100 or 1000 instructions per second. At a slow speed the window shows every instruction: the line of PC in the disassembly list and in the assembler editor, and in the debug bar what the instruction did. Break and Step work at every speed. The speed is remembered.</source>
        <translation>Ejecutar &amp;gt; Velocidad elige lo rápido que ejecuta Ejecutar: a velocidad máxima, o a 1, 2, 5, 10, 50, 100 o 1000 instrucciones por segundo. A velocidad lenta, la ventana muestra cada instrucción: la línea de PC en la lista de desensamblado y en el editor del ensamblador, y en la barra de depuración lo que hizo la instrucción. Pausa y Paso funcionan a cualquier velocidad. La velocidad se recuerda.</translation>
    </message>
    <message>
        <source>Debug bar</source>
        <translation>Barra de depuración</translation>
    </message>
    <message>
        <source>Run &amp;gt; Debug Bar shows a line under the window that tells in plain words what the last instruction did, with its values: for example &quot;R1 := memory[05] = 48&quot; or &quot;jump to 0E&quot;. It is filled by Step, by Run at a slow speed and by Step Back.</source>
        <translation>Ejecutar &amp;gt; Barra de depuración muestra bajo la ventana una línea que dice con palabras sencillas lo que hizo la última instrucción, con sus valores: por ejemplo «R1 := memory[05] = 48» o «jump to 0E». La llenan Paso, Ejecutar a velocidad lenta y Paso atrás.</translation>
    </message>
    <message>
        <source>Line numbers and breakpoints</source>
        <translation>Números de línea y puntos de interrupción</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Line Numbers and Breakpoints shows a gutter at the left of the text. A click in the gutter, or Edit &amp;gt; Toggle Breakpoint (F5) on the line of the caret, sets or removes a breakpoint on that line; it moves with its line as the text is edited.</source>
        <translation>Edición &amp;gt; Números de línea y puntos de interrupción muestra un margen a la izquierda del texto. Un clic en el margen, o Edición &amp;gt; Alternar punto de interrupción (F5) en la línea del cursor, pone o quita un punto de interrupción en esa línea; se mueve con su línea al editar el texto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keyboard.&lt;/b&gt; Tab and Shift+Tab move between the controls of a window: memory, registers, PC, the disassembly list, the output window and the buttons. In a grid the arrow keys move the current cell; typing hexadecimal digits changes it, Enter commits, Escape cancels. In the disassembly list Enter sets PC to the current line and the context-menu key (or Shift+F10) opens the instruction dialog. Alt with the underlined letter opens a menu or presses a button; F1 shows the help of the control with the focus.</source>
        <translation>&lt;b&gt;Teclado.&lt;/b&gt; Tab y Mayús+Tab pasan de un control a otro de una ventana: memoria, registros, PC, lista de desensamblado, ventana de salida y botones. En una cuadrícula, las flechas mueven la celda actual; al teclear cifras hexadecimales se cambia, Intro confirma, Esc cancela. En la lista de desensamblado, Intro pone PC en la línea actual y la tecla de menú contextual (o Mayús+F10) abre el cuadro de instrucción. Alt con la letra subrayada abre un menú o pulsa un botón; F1 muestra la ayuda del control que tiene el foco.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Quorbel Trainer authors</source>
        <translation>Copyright (C) 2026 los autores de Quorbel Trainer</translation>
    </message>
    <message>
        <source>Licence: MIT License. The program may be used, copied, changed and passed on freely, together with this copyright notice and the licence; it comes without any warranty.</source>
        <translation>Licencia: licencia MIT. El programa puede usarse, copiarse, modificarse y redistribuirse libremente, junto con este aviso de copyright y la licencia; se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>The licences of the parts it uses (Qt, toml++, RE2) are listed in the file copyright among the program&apos;s documentation.</source>
        <translation>Las licencias de los componentes que usa (Qt, toml++, RE2) figuran en el archivo copyright de la documentación del programa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; opens the Run menu, as Alt with its letter opens every menu; R there (or Alt+R again) runs the program, so Alt+R twice does what the Run button&apos;s Alt+R does. Each command of a menu has a letter of its own. Escape closes the help window.</source>
        <translation>&lt;b&gt;Alt+J&lt;/b&gt; abre el menú Ejecutar, como Alt con su letra abre cada menú; J en él (o de nuevo Alt+J) ejecuta el programa, así que Alt+J dos veces hace lo que hace el Alt+J del botón Ejecutar. Cada orden de un menú tiene su propia letra. Esc cierra la ventana de ayuda.</translation>
    </message>
    <message>
        <source>After Step, Step Back and when a run stops, a screen reader is told the status bar&apos;s text and the debug bar&apos;s line, and the focus stays where it is. After a dialog, and when the window comes back to the front, the focus is where it was before.</source>
        <translation>Después de Paso, Paso atrás y cuando una ejecución se detiene, el lector de pantalla recibe el texto de la barra de estado y la línea de la barra de depuración, y el foco se queda donde está. Después de un cuadro de diálogo, y cuando la ventana vuelve al frente, el foco está donde estaba.</translation>
    </message>
    <message>
        <source>Run to Cursor (F4)</source>
        <translation>Ejecutar hasta el cursor (F4)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run to Cursor runs the program until PC reaches the selected line of the disassembly list, or the current cell of the main memory when the memory has the focus, and stops before that instruction is executed; the status bar then says &quot;Cursor at&quot; and the address. A breakpoint on the way stops the run first, and the address is forgotten at any stop. When PC is already there, the program runs until it comes back.</source>
        <translation>Ejecutar &amp;gt; Ejecutar hasta el cursor ejecuta el programa hasta que PC llega a la línea seleccionada de la lista desensamblada, o a la celda actual de la memoria principal cuando la memoria tiene el foco, y se detiene antes de ejecutar esa instrucción; la barra de estado dice entonces &quot;Cursor at&quot; y la dirección. Un punto de interrupción en el camino detiene antes la ejecución, y la dirección se olvida en cualquier parada. Si PC ya está allí, el programa se ejecuta hasta que vuelve.</translation>
    </message>
    <message>
        <source>In the assembler editor, Edit &amp;gt; Run to Cursor (F4) runs to the code of the caret&apos;s line, once the text is assembled into memory.</source>
        <translation>En el editor del ensamblador, Editar &amp;gt; Ejecutar hasta el cursor (F4) ejecuta hasta el código de la línea del cursor de texto, una vez ensamblado el texto en memoria.</translation>
    </message>
    <message>
        <source>Watchpoints</source>
        <translation>Puntos de observación</translation>
    </message>
    <message>
        <source>A watchpoint stops Run after the instruction that writes its cell, a memory cell or a register; the status bar then says what was written, for example &quot;Watchpoint: [80] 00-&gt;41&quot; or &quot;Watchpoint: R2 00-&gt;41&quot;. Run and Step continue from there. Writes by typing, Open, Clear or the assembler do not stop anything.</source>
        <translation>Un punto de observación detiene Ejecutar después de la instrucción que escribe su celda, una celda de memoria o un registro; la barra de estado dice entonces lo que se escribió, por ejemplo &quot;Watchpoint: [80] 00-&gt;41&quot; o &quot;Watchpoint: R2 00-&gt;41&quot;. Ejecutar y Paso continúan desde allí. Lo escrito a mano, Abrir, Borrar o el ensamblador no detienen nada.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Watchpoint, or the Watchpoint submenu of the memory&apos;s or the registers&apos; popup menu, sets one on the current cell (in the popup menu: on the cell it was opened on): Break on Write (Shift+F5) stops at every write, Break on Change (Ctrl+F5) only when the value changes, Break on a Value (Shift+F6) only when the value you give is written. The same command again removes it; Clear All Watchpoints removes every one. A cell has one watchpoint at most, shown as a blue corner of the cell.</source>
        <translation>Ejecutar &amp;gt; Punto de observación, o el submenú Punto de observación del menú contextual de la memoria o de los registros, pone uno en la celda actual (en el menú contextual: en la celda sobre la que se abrió): Parar al escribir (Mayús+F5) se detiene en cada escritura, Parar al cambiar (Ctrl+F5) solo cuando el valor cambia, Parar en un valor (Mayús+F6) solo cuando se escribe el valor que usted indica. El mismo comando otra vez lo quita; Eliminar todos los puntos de observación los quita todos. Una celda tiene como mucho un punto de observación, mostrado como una esquina azul de la celda.</translation>
    </message>
    <message>
        <source>Value inspector</source>
        <translation>Inspector de valores</translation>
    </message>
    <message>
        <source>Hold the mouse over a memory cell, a register or PC, or press Ctrl+I in a grid, and a tip shows the value read every way: hexadecimal, unsigned (0 to 255), signed (-128 to 127, as jmpLE compares), binary, the 8-bit float as addf reads it (sign, exponent and mantissa: mantissa &amp;times; 2^exponent) and the character the output window shows for it.</source>
        <translation>Mantenga el ratón sobre una celda de memoria, un registro o PC, o pulse Ctrl+I en una cuadrícula, y una sugerencia muestra el valor leído de todas las formas: hexadecimal, sin signo (0 a 255), con signo (-128 a 127, como compara jmpLE), binario, el número en coma flotante de 8 bits tal como lo lee addf (signo, exponente y mantisa: mantisa &amp;times; 2^exponente) y el carácter que la ventana de salida muestra para él.</translation>
    </message>
    <message>
        <source>The debug bar reads the cells the last instruction wrote the same way, in one line after the narration; its tip shows them in full.</source>
        <translation>La barra de depuración lee de la misma forma las celdas que escribió la última instrucción, en una línea después de la narración; su sugerencia las muestra completas.</translation>
    </message>
    <message>
        <source>Instruction counter</source>
        <translation>Contador de instrucciones</translation>
    </message>
    <message>
        <source>At the right of the debug bar: how many instructions the current run has executed. Run and Run to Cursor start it at 0; Step adds one, Step Back takes one away.</source>
        <translation>A la derecha de la barra de depuración: cuántas instrucciones ha ejecutado la ejecución actual. Ejecutar y Ejecutar hasta el cursor empiezan en 0; Paso suma una, Paso atrás resta una.</translation>
    </message>
    <message>
        <source>When a run stops it tells the run&apos;s last instruction; after a file is opened, a program is assembled, a cell is typed or Clear it is empty. When a Run is in an endless loop, the bar says so in full and offers Break the run; the run goes on until you break it.</source>
        <translation>Cuando una ejecución se detiene, indica su última instrucción; tras abrir un archivo, ensamblar un programa, escribir en una celda o Borrar queda vacía. Cuando una ejecución entra en un bucle infinito, la barra lo dice completo y ofrece «Interrumpir la ejecución»; la ejecución sigue hasta que usted la interrumpa.</translation>
    </message>
    <message>
        <source>After the text is assembled into memory, its breakpoints are set on the addresses of their lines, and the line whose code is at PC is highlighted while you step, at a slow run speed and when a run stops. Editing the text or changing the memory elsewhere ends the highlighting. Meanwhile a breakpoint set in the disassembly list or the memory grid shows on its line too.</source>
        <translation>Cuando el texto se ha ensamblado en la memoria, sus puntos de interrupción se ponen en las direcciones de sus líneas, y la línea cuyo código está en PC se resalta al avanzar paso a paso, a velocidad lenta y cuando una ejecución se detiene. Editar el texto o cambiar la memoria por otro lado termina el resaltado. Mientras tanto, un punto de interrupción puesto en la lista de desensamblado o en la cuadrícula de memoria aparece también en su línea.</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file is larger than %2 MB.</source>
        <translation>No se puede abrir el archivo «%1». El archivo ocupa más de %2 MB.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. A line of the file is longer than %2 KB.</source>
        <translation>No se puede abrir el archivo «%1». Una línea del archivo ocupa más de %2 KB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder.</source>
        <translation>No se puede abrir el archivo «%1»: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir el archivo «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Failed to write the settings</source>
        <translation>No se pudo escribir la configuración</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>See information under the Info-button</source>
        <translation>Consulte la información del botón Info</translation>
    </message>
    <message>
        <source>e-mail me</source>
        <translation>Escríbame un correo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Error opening Mail program.
</source>
        <translation>Error al abrir el programa de correo.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>TAssembleDialog</name>
    <message>
        <source>Asseble Instruction</source>
        <translation>Ensamblar instrucción</translation>
    </message>
    <message>
        <source>Choose Instruction</source>
        <translation>Elegir instrucción</translation>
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
        <translation>carga directa</translation>
    </message>
    <message>
        <source>immediate load</source>
        <translation>carga inmediata</translation>
    </message>
    <message>
        <source>direct store</source>
        <translation>almacenamiento directo</translation>
    </message>
    <message>
        <source>indirect load</source>
        <translation>carga indirecta</translation>
    </message>
    <message>
        <source>indirect store</source>
        <translation>almacenamiento indirecto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Ensamblador Quorbel</translation>
    </message>
    <message>
        <source>assemble</source>
        <translation>ensamblar</translation>
    </message>
    <message>
        <source>Assemble source file</source>
        <translation>Ensamblar el archivo fuente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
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
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Use Syntaxhighlight</source>
        <translation>Usar resaltado de sintaxis</translation>
    </message>
    <message>
        <source>&amp;Assemble!</source>
        <translation>¡E&amp;nsamblar!</translation>
    </message>
    <message>
        <source>E&amp;rrors</source>
        <translation>E&amp;rrores</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Syntax</source>
        <translation>&amp;Sintaxis</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. Out of memory.</source>
        <translation>No se puede abrir el archivo «%1». Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Save Assembly File</source>
        <translation>Guardar archivo de ensamblador</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Archivos de ensamblador (*.asm)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you open another file?</source>
        <translation>Archivo de ensamblador modificado.
¿Desea guardarlo antes de abrir otro archivo?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>¿Guardar?</translation>
    </message>
    <message>
        <source>Open Assembly File</source>
        <translation>Abrir archivo de ensamblador</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you exit?</source>
        <translation>Archivo de ensamblador modificado.
¿Desea guardarlo antes de salir?</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you overwrite the memory?</source>
        <translation>Memoria modificada.
¿Desea guardarla antes de sobrescribirla?</translation>
    </message>
    <message>
        <source>Assemble and Chec&amp;k...</source>
        <translation>Ensamblar y com&amp;probar...</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>Alternar punto de &amp;interrupción</translation>
    </message>
    <message>
        <source>Line &amp;Numbers and Breakpoints</source>
        <translation>&amp;Números de línea y puntos de interrupción</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest is %2</source>
        <translation>%1 no es una instrucción de esta máquina; la más cercana es %2</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest are %2</source>
        <translation>%1 no es una instrucción de esta máquina; las más cercanas son %2</translation>
    </message>
    <message>
        <source>&amp;Run to Cursor</source>
        <translation>&amp;Ejecutar hasta el cursor</translation>
    </message>
    <message>
        <source>Run until PC reaches the code of the caret&apos;s line</source>
        <translation>Ejecutar hasta que PC llegue al código de la línea del cursor de texto</translation>
    </message>
    <message>
        <source>No code in memory comes from this line</source>
        <translation>Ningún código de la memoria viene de esta línea</translation>
    </message>
    <message>
        <source>Assemble the text first: memory holds no code of it</source>
        <translation>Ensamble primero el texto: la memoria no contiene código suyo</translation>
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
        <translation>salida</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>stores</source>
        <translation>escrituras</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>Choose Check File</source>
        <translation>Elegir archivo de comprobación</translation>
    </message>
    <message>
        <source>Check Files (*.toml)</source>
        <translation>Archivos de comprobación (*.toml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Comprobar programa</translation>
    </message>
    <message>
        <source>current program</source>
        <translation>programa actual</translation>
    </message>
    <message>
        <source>Check Program - %1</source>
        <translation>Comprobar programa – %1</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 of %4 cases passed</source>
        <translation>%1: %2 puntos, %3 de %4 casos superados</translation>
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
        <translation>Puntos</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superado</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FALLO</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Obtenido</translation>
    </message>
    <message>
        <source>&amp;Load Set-up into Simulator</source>
        <translation>&amp;Cargar la configuración inicial en el simulador</translation>
    </message>
    <message>
        <source>Puts this case&apos;s program, registers and PC into the simulator to step through it</source>
        <translation>Pone el programa, los registros y PC de este caso en el simulador para recorrerlo paso a paso</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Ejecución: %1</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>difiere</translation>
    </message>
    <message>
        <source>Click a control to read its help</source>
        <translation>Haga clic en un control para leer su ayuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops the check; the cases checked so far stay in the report</source>
        <translation>Detiene la comprobación; los casos ya comprobados quedan en el informe</translation>
    </message>
    <message>
        <source>%1: checking case %2 of %3...</source>
        <translation>%1: comprobando el caso %2 de %3...</translation>
    </message>
    <message>
        <source>(cancelled after %1 of %2 cases)</source>
        <translation>(cancelado tras %1 de %2 casos)</translation>
    </message>
</context>
<context>
    <name>TClearDialog</name>
    <message>
        <source>Clear What?</source>
        <translation>¿Qué borrar?</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Memoria principal</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>Contador de programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>THexGrid</name>
    <message>
        <source>breakpoint</source>
        <translation>punto de interrupción</translation>
    </message>
    <message>
        <source>watchpoint</source>
        <translation>punto de observación</translation>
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
        <translation>Predeterminado del &amp;sistema</translation>
    </message>
    <message>
        <source>%1 applies at the next start</source>
        <translation>%1 se aplicará en el próximo inicio</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>Cannot open &quot;%1&quot;: Quorbel opens memory images (*.prg) and assembler sources (*.asm).</source>
        <translation>No se puede abrir «%1»: Quorbel abre imágenes de memoria (*.prg) y fuentes de ensamblador (*.asm).</translation>
    </message>
    <message>
        <source>Breakpoint at %1</source>
        <translation>Punto de interrupción en %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Memoria principal</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>&quot;What&apos;s this?&quot; help</source>
        <translation>Ayuda «¿Qué es esto?»</translation>
    </message>
    <message>
        <source>General Purpose Registers</source>
        <translation>Registros de propósito general</translation>
    </message>
    <message>
        <source>System Registers</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <source>Zero PC</source>
        <translation>Poner PC a cero</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>Open a file from disk</source>
        <translation>Abrir un archivo del disco</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save file to disk</source>
        <translation>Guardar el archivo en el disco</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>Run program</source>
        <translation>Ejecutar el programa</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>Execute one instruction</source>
        <translation>Ejecutar una instrucción</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause execution</source>
        <translation>Pausar la ejecución</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Borrar...</translation>
    </message>
    <message>
        <source>Reset memory or registers</source>
        <translation>Restablecer la memoria o los registros</translation>
    </message>
    <message>
        <source>Disassembler window</source>
        <translation>Ventana del desensamblador</translation>
    </message>
    <message>
        <source>Output Window</source>
        <translation>Ventana de salida</translation>
    </message>
    <message>
        <source>Asm</source>
        <translation>Asm</translation>
    </message>
    <message>
        <source>Assembler editor</source>
        <translation>Editor del ensamblador</translation>
    </message>
    <message>
        <source>Disasm</source>
        <translation>Disasm</translation>
    </message>
    <message>
        <source>View disassembled instructions</source>
        <translation>Ver las instrucciones desensambladas</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open file with data for main memory</source>
        <translation>Abrir un archivo con datos para la memoria principal</translation>
    </message>
    <message>
        <source>Save main memory to file</source>
        <translation>Guardar la memoria principal en un archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save with different filename</source>
        <translation>Guardar con otro nombre de archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit Quorbel</source>
        <translation>Salir de Quorbel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Run program in main memory</source>
        <translation>Ejecutar el programa de la memoria principal</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Reset program counter</source>
        <translation>Restablecer el contador de programa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>Help about the instructions of the Quorbel</source>
        <translation>Ayuda sobre las instrucciones del Quorbel</translation>
    </message>
    <message>
        <source>Assembler &amp;Syntax</source>
        <translation>&amp;Sintaxis del ensamblador</translation>
    </message>
    <message>
        <source>Help about the syntax of the Quorbel Assembler</source>
        <translation>Ayuda sobre la sintaxis del ensamblador Quorbel</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>Submenu with assembler examples</source>
        <translation>Submenú con ejemplos de ensamblador</translation>
    </message>
    <message>
        <source>Hello &amp;World</source>
        <translation>Hola &amp;mundo</translation>
    </message>
    <message>
        <source>&amp;Output test</source>
        <translation>Prueba de &amp;salida</translation>
    </message>
    <message>
        <source>&amp;Web help</source>
        <translation>Ayuda &amp;web</translation>
    </message>
    <message>
        <source>General help about the Quorbel</source>
        <translation>Ayuda general sobre el Quorbel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Display the About box</source>
        <translation>Mostrar el cuadro Acerca de</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Ejecutando...</translation>
    </message>
    <message>
        <source>Halted</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Invalid instruction</source>
        <translation>Instrucción no válida</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you open another file?</source>
        <translation>Memoria modificada.
¿Desea guardarla antes de abrir otro archivo?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>¿Guardar?</translation>
    </message>
    <message>
        <source>Open Program File</source>
        <translation>Abrir archivo de programa</translation>
    </message>
    <message>
        <source>Program Files (*.prg)</source>
        <translation>Archivos de programa (*.prg)</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Archivos de ensamblador (*.asm)</translation>
    </message>
    <message>
        <source>Save Program File</source>
        <translation>Guardar archivo de programa</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you exit?</source>
        <translation>Memoria modificada.
¿Desea guardarla antes de salir?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Selected: %1-%2</source>
        <translation>Seleccionado: %1-%2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>Nothing on the clipboard to paste.</source>
        <translation>No hay nada en el portapapeles para pegar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No destination selected.
Select one cell to mark the start of the destination.</source>
        <translation>No se ha seleccionado ningún destino.
Seleccione una celda para marcar el comienzo del destino.</translation>
    </message>
    <message>
        <source>&amp;Check Program...</source>
        <translation>Com&amp;probar programa...</translation>
    </message>
    <message>
        <source>Check the program against an assignment&apos;s check file</source>
        <translation>Comprobar el programa con el archivo de comprobación de una tarea</translation>
    </message>
    <message>
        <source>the start of the string</source>
        <translation>inicio de la cadena</translation>
    </message>
    <message>
        <source>increase step</source>
        <translation>paso de incremento</translation>
    </message>
    <message>
        <source>string-terminator</source>
        <translation>terminador de cadena</translation>
    </message>
    <message>
        <source>get character and print it on screen</source>
        <translation>leer el carácter y mostrarlo en pantalla</translation>
    </message>
    <message>
        <source>increase address</source>
        <translation>incrementar la dirección</translation>
    </message>
    <message>
        <source>when string-terminator, then ready</source>
        <translation>si es el terminador, terminar</translation>
    </message>
    <message>
        <source>next character</source>
        <translation>siguiente carácter</translation>
    </message>
    <message>
        <source>initialize to 0</source>
        <translation>inicializar a 0</translation>
    </message>
    <message>
        <source>increase (is written to RF(=screen))</source>
        <translation>incrementar (se escribe en RF(=pantalla))</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>repetir</translation>
    </message>
    <message>
        <source>The listing was written to &quot;%1&quot;.
No program is set up to show text files.</source>
        <translation>El listado se escribió en «%1».
No hay ningún programa configurado para mostrar archivos de texto.</translation>
    </message>
    <message>
        <source>Disassembly</source>
        <translation>Desensamblado</translation>
    </message>
    <message>
        <source>&amp;Full Speed</source>
        <translation>&amp;Velocidad máxima</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Paso &amp;atrás</translation>
    </message>
    <message>
        <source>Undo the last executed instruction</source>
        <translation>Deshacer la última instrucción ejecutada</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>Ejecutar &amp;hacia atrás</translation>
    </message>
    <message>
        <source>Undo instructions back to the previous breakpoint</source>
        <translation>Deshacer instrucciones hasta el punto de interrupción anterior</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>Alternar punto de &amp;interrupción</translation>
    </message>
    <message>
        <source>Set or remove a breakpoint on the selected address</source>
        <translation>Poner o quitar un punto de interrupción en la dirección seleccionada</translation>
    </message>
    <message>
        <source>Clear &amp;All Breakpoints</source>
        <translation>Eliminar &amp;todos los puntos de interrupción</translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation>Quitar todos los puntos de interrupción</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Debug Bar</source>
        <translation>Barra de &amp;depuración</translation>
    </message>
    <message>
        <source>Show what each instruction does</source>
        <translation>Mostrar lo que hace cada instrucción</translation>
    </message>
    <message>
        <source>Debug Bar</source>
        <translation>Barra de depuración</translation>
    </message>
    <message>
        <source>Stepped back to %1</source>
        <translation>Retrocedido hasta %1</translation>
    </message>
    <message>
        <source>No breakpoint at %1</source>
        <translation>No hay punto de interrupción en %1</translation>
    </message>
    <message>
        <source>All breakpoints cleared</source>
        <translation>Se eliminaron todos los puntos de interrupción</translation>
    </message>
    <message>
        <source>1 instruction per second</source>
        <translation>1 instrucción por segundo</translation>
    </message>
    <message>
        <source>%1 instructions per second</source>
        <translation>%1 instrucciones por segundo</translation>
    </message>
    <message>
        <source>Stepped back 1 instruction to %1</source>
        <translation>Retrocedida 1 instrucción hasta %1</translation>
    </message>
    <message>
        <source>Stepped back %1 instructions to %2</source>
        <translation>Retrocedidas %1 instrucciones hasta %2</translation>
    </message>
    <message>
        <source>%1
Do you want to save the program under another name?</source>
        <translation>%1
¿Desea guardar el programa con otro nombre?</translation>
    </message>
    <message>
        <source>Break the run</source>
        <translation>Interrumpir la ejecución</translation>
    </message>
    <message>
        <source>. The program will never halt.</source>
        <translation>. El programa nunca se detendrá.</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Ejecutar hasta el &amp;cursor</translation>
    </message>
    <message>
        <source>Run until PC reaches the selected address</source>
        <translation>Ejecutar hasta que PC llegue a la dirección seleccionada</translation>
    </message>
    <message>
        <source>&amp;Watchpoint</source>
        <translation>Punto de ob&amp;servación</translation>
    </message>
    <message>
        <source>Break on &amp;Write</source>
        <translation>Parar al &amp;escribir</translation>
    </message>
    <message>
        <source>Break after the program writes the current cell (again: remove)</source>
        <translation>Parar después de que el programa escriba la celda actual (otra vez: quitar)</translation>
    </message>
    <message>
        <source>Break on &amp;Change</source>
        <translation>Parar al &amp;cambiar</translation>
    </message>
    <message>
        <source>Break after the program changes the current cell (again: remove)</source>
        <translation>Parar después de que el programa cambie la celda actual (otra vez: quitar)</translation>
    </message>
    <message>
        <source>Break on a &amp;Value...</source>
        <translation>Parar en un &amp;valor...</translation>
    </message>
    <message>
        <source>Break after the program writes a chosen value to the current cell (again: remove)</source>
        <translation>Parar después de que el programa escriba un valor elegido en la celda actual (otra vez: quitar)</translation>
    </message>
    <message>
        <source>Clear &amp;All Watchpoints</source>
        <translation>Eliminar &amp;todos los puntos de observación</translation>
    </message>
    <message>
        <source>Remove every watchpoint</source>
        <translation>Quitar todos los puntos de observación</translation>
    </message>
    <message>
        <source>Instructions run: %1</source>
        <translation>Instrucciones ejecutadas: %1</translation>
    </message>
    <message>
        <source>Running to %1...</source>
        <translation>Ejecutando hasta %1...</translation>
    </message>
    <message>
        <source>Watchpoint on %1 removed</source>
        <translation>Punto de observación en %1 quitado</translation>
    </message>
    <message>
        <source>Watchpoint</source>
        <translation>Punto de observación</translation>
    </message>
    <message>
        <source>Break when the program writes this value to %1 (hexadecimal):</source>
        <translation>Parar cuando el programa escriba este valor en %1 (hexadecimal):</translation>
    </message>
    <message>
        <source>Watchpoint on %1: every write</source>
        <translation>Punto de observación en %1: cada escritura</translation>
    </message>
    <message>
        <source>Watchpoint on %1: a change</source>
        <translation>Punto de observación en %1: un cambio</translation>
    </message>
    <message>
        <source>Watchpoint on %1: the value %2</source>
        <translation>Punto de observación en %1: el valor %2</translation>
    </message>
    <message>
        <source>All watchpoints cleared</source>
        <translation>Todos los puntos de observación eliminados</translation>
    </message>
    <message>
        <source>Watchpoint: %1 %2-&gt;%3</source>
        <translation>Punto de observación: %1 %2-&gt;%3</translation>
    </message>
    <message>
        <source>Cursor at %1</source>
        <translation>Cursor en %1</translation>
    </message>
</context>
<context>
    <name>TNarrationText</name>
    <message>
        <source> (&apos;%1&apos; written to the output)</source>
        <translation> (&apos;%1&apos; escrito en la salida)</translation>
    </message>
    <message>
        <source> (character %1 written to the output)</source>
        <translation> (carácter %1 escrito en la salida)</translation>
    </message>
    <message>
        <source>halt</source>
        <translation>parada</translation>
    </message>
    <message>
        <source>invalid instruction %1,%2</source>
        <translation>instrucción no válida %1,%2</translation>
    </message>
    <message>
        <source>invalid instruction</source>
        <translation>instrucción no válida</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = %3</source>
        <translation>%1 := memoria[%2] = %3</translation>
    </message>
    <message>
        <source>%1 := %2</source>
        <translation>%1 := %2</translation>
    </message>
    <message>
        <source>memory[%1] := %2 = %3</source>
        <translation>memoria[%1] := %2 = %3</translation>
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
        <translation>%1 := %2 + %3 (coma flotante) = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 or %3 = %4 or %5 = %6</source>
        <translation>%1 := %2 o %3 = %4 o %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 and %3 = %4 and %5 = %6</source>
        <translation>%1 := %2 y %3 = %4 y %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 xor %3 = %4 xor %5 = %6</source>
        <translation>%1 := %2 xor %3 = %4 xor %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 rotated right by %3 = %4</source>
        <translation>%1 := %2 rotado a la derecha %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1</source>
        <translation>salto a %1</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3, equal to R0)</source>
        <translation>salto a %1 (%2 = %3, igual a R0)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3, R0 = %4)</source>
        <translation>sin salto a %1 (%2 = %3, R0 = %4)</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = memory[%3] = %4</source>
        <translation>%1 := memoria[%2] = memoria[%3] = %4</translation>
    </message>
    <message>
        <source>memory[%1] = memory[%2] := %3 = %4</source>
        <translation>memoria[%1] = memoria[%2] := %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3 &lt;= R0 = %4, signed)</source>
        <translation>salto a %1 (%2 = %3 &lt;= R0 = %4, con signo)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3 &gt; R0 = %4, signed)</source>
        <translation>sin salto a %1 (%2 = %3 &gt; R0 = %4, con signo)</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Additional Help Address:</source>
        <translation>Dirección de ayuda adicional:</translation>
    </message>
    <message>
        <source>Select default help address</source>
        <translation>Elegir la dirección de ayuda predeterminada</translation>
    </message>
    <message>
        <source>Temporary List File:</source>
        <translation>Archivo de listado temporal:</translation>
    </message>
    <message>
        <source>Select default temporary list file</source>
        <translation>Elegir el archivo de listado temporal predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Bucle infinito: el estado en el paso %1 se repite en cada paso</translation>
    </message>
    <message>
        <source>Endless loop: the state at step %1 repeats every %2 steps</source>
        <translation>Bucle infinito: el estado en el paso %1 se repite cada %2 pasos</translation>
    </message>
    <message>
        <source> (its output to RF grows without end)</source>
        <translation> (su salida a RF crece sin fin)</translation>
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
        <translation>carácter de control</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sin signo</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con signo</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Float (addf)</source>
        <translation>Coma flotante (addf)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>%1 = %2: %3, %4, %5, float %6, %7</source>
        <translation>%1 = %2: %3, %4, %5, coma flotante %6, %7</translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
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
        <translation>&amp;Ver</translation>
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
        <translation>El zoom al %1 % se aplicará en el próximo inicio</translation>
    </message>
    <message>
        <source>%1 % (too large for this screen)</source>
        <translation>%1 % (demasiado grande para esta pantalla)</translation>
    </message>
</context>
<context>
    <name>WebHelp</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>El sistema operativo no tiene memoria o recursos suficientes.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo indicado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta indicada.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>El sistema operativo denegó el acceso al archivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido (.EXE no Win32 o error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Se produjo una infracción de uso compartido.</translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation>La asociación de archivos está incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>No se pudo completar la transacción DDE porque se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE falló.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>No se pudo completar la transacción DDE porque se estaban procesando otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada a la extensión de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos indicada.</translation>
    </message>
    <message>
        <source>Cannot open Web help.
</source>
        <translation>No se puede abrir la ayuda web.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
