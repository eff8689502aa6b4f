<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HelpText</name>
    <message>
        <source>No help available.</source>
        <translation>Keine Hilfe verfügbar.</translation>
    </message>
    <message>
        <source>Please report this error with the following details:</source>
        <translation>Bitte melden Sie diesen Fehler mit den folgenden Angaben:</translation>
    </message>
    <message>
        <source> (if applicable)</source>
        <translation> (falls vorhanden)</translation>
    </message>
    <message>
        <source>Instruction box</source>
        <translation>Befehlsfeld</translation>
    </message>
    <message>
        <source>The opcode of the instruction is chosen in this combo box. The Instructions help (Help menu) tells what every instruction does.</source>
        <translation>In diesem Kombinationsfeld wird der Opcode des Befehls gewählt. Die Hilfe „Befehle“ (Menü Hilfe) erklärt, was jeder Befehl tut.</translation>
    </message>
    <message>
        <source>First instruction operand</source>
        <translation>Erster Operand des Befehls</translation>
    </message>
    <message>
        <source>The first operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>In diesem Kombinationsfeld wird der erste Operand des Befehls gewählt. Bei einem Befehl ohne diesen Operanden bleibt es leer.</translation>
    </message>
    <message>
        <source>Second instruction operand</source>
        <translation>Zweiter Operand des Befehls</translation>
    </message>
    <message>
        <source>The second operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>In diesem Kombinationsfeld wird der zweite Operand des Befehls gewählt. Bei einem Befehl ohne diesen Operanden bleibt es leer.</translation>
    </message>
    <message>
        <source>Third instruction operand</source>
        <translation>Dritter Operand des Befehls</translation>
    </message>
    <message>
        <source>The third operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>In diesem Kombinationsfeld wird der dritte Operand des Befehls gewählt. Bei einem Befehl ohne diesen Operanden bleibt es leer.</translation>
    </message>
    <message>
        <source>Quorbel Trainer</source>
        <translation>Quorbel Trainer</translation>
    </message>
    <message>
        <source>Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a computer executes its instructions. A program is typed into the main memory, loaded from a file, or written in assembly language and assembled into memory; then it is run or stepped while memory and registers stay in view.</source>
        <translation>Quorbel Trainer simuliert den Quorbel, einen kleinen 8-Bit-Computer, an dem man lernt, wie ein Computer seine Befehle ausführt. Ein Programm wird in den Hauptspeicher eingetippt, aus einer Datei geladen oder in Assemblersprache geschrieben und in den Speicher assembliert; dann wird es ausgeführt oder schrittweise abgearbeitet, während Speicher und Register sichtbar bleiben.</translation>
    </message>
    <message>
        <source>Where to start: read the help topics Instructions and Assembler Syntax in the Help menu, then press the ASM button to open the assembler editor and try the examples of the Help menu.</source>
        <translation>Der Einstieg: Lesen Sie die Hilfethemen „Befehle“ und „Assemblersyntax“ im Menü Hilfe, öffnen Sie dann mit der Schaltfläche Asm den Assembler-Editor und probieren Sie die Beispiele aus dem Menü Hilfe aus.</translation>
    </message>
    <message>
        <source>Author: the Quorbel Trainer team</source>
        <translation>Autor: das Quorbel-Trainer-Team</translation>
    </message>
    <message>
        <source>E-mail: quorbel-trainer@example.org</source>
        <translation>E-Mail: quorbel-trainer@example.org</translation>
    </message>
    <message>
        <source>Additional help address</source>
        <translation>Zusätzliche Hilfeadresse</translation>
    </message>
    <message>
        <source>The address that the Web help command of the Help menu opens: an internet address, such as</source>
        <translation>Die Adresse, die der Befehl „Web-Hilfe“ im Menü Hilfe öffnet: eine Internetadresse wie</translation>
    </message>
    <message>
        <source>or the path of a local help file, such as</source>
        <translation>oder der Pfad einer lokalen Hilfedatei wie</translation>
    </message>
    <message>
        <source>Set default additional help address</source>
        <translation>Standard-Hilfeadresse einsetzen</translation>
    </message>
    <message>
        <source>The Default button puts the default help address back into the field; OK keeps it.</source>
        <translation>Die Schaltfläche Standard setzt die Standard-Hilfeadresse wieder in das Feld ein; OK übernimmt sie.</translation>
    </message>
    <message>
        <source>Temporary assembly list file</source>
        <translation>Temporäre Assembler-Listingdatei</translation>
    </message>
    <message>
        <source>The name of the listing file that the Disasm button writes and shows. A name without a path, such as %1, is created in the temporary directory.</source>
        <translation>Der Name der Listingdatei, die die Schaltfläche Disasm schreibt und anzeigt. Ein Name ohne Pfad, wie %1, wird im temporären Verzeichnis angelegt.</translation>
    </message>
    <message>
        <source>Set default temporary assembly list file</source>
        <translation>Standard-Listingdatei einsetzen</translation>
    </message>
    <message>
        <source>The Default button puts the default name %1 back into the field; OK keeps it.</source>
        <translation>Die Schaltfläche Standard setzt den Standardnamen %1 wieder in das Feld ein; OK übernimmt ihn.</translation>
    </message>
    <message>
        <source>About Dialog</source>
        <translation>Infofenster</translation>
    </message>
    <message>
        <source>Close closes this window; Info shows the information about the program.</source>
        <translation>Schließen schließt dieses Fenster; Info zeigt die Informationen über das Programm.</translation>
    </message>
    <message>
        <source>The upper part of the information window is fixed; the lower part comes from the file %1 in the folder of %2.</source>
        <translation>Der obere Teil des Informationsfensters ist fest; der untere Teil stammt aus der Datei %1 im Ordner von %2.</translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation>Hilfefenster</translation>
    </message>
    <message>
        <source>This window shows the chosen help topic. General topics are in the Help menu: Instructions and Assembler Syntax.</source>
        <translation>Dieses Fenster zeigt das gewählte Hilfethema. Allgemeine Themen stehen im Menü Hilfe: Befehle und Assemblersyntax.</translation>
    </message>
    <message>
        <source>Each error gives the line number, the error and the reason. Click an error to move the cursor to its place in the text; Ctrl-N and Ctrl-P step to the next and the previous error.</source>
        <translation>Jeder Fehler nennt die Zeilennummer, den Fehler und den Grund. Ein Klick auf einen Fehler setzt die Schreibmarke an seine Stelle im Text; Strg+N und Strg+P gehen zum nächsten und zum vorherigen Fehler.</translation>
    </message>
    <message>
        <source>Quorbel Assembler Editor</source>
        <translation>Quorbel-Assembler-Editor</translation>
    </message>
    <message>
        <source>Programs are loaded and saved through the File menu and assembled through the &quot;Assemble!&quot; menu.</source>
        <translation>Programme werden über das Menü Datei geladen und gespeichert und über das Menü „Assemblieren!“ assembliert.</translation>
    </message>
    <message>
        <source>Syntax highlighting is switched on and off with &quot;Use Syntaxhighlight&quot; in the Edit menu.</source>
        <translation>Die Syntaxhervorhebung wird mit „Syntaxhervorhebung verwenden“ im Menü Bearbeiten ein- und ausgeschaltet.</translation>
    </message>
    <message>
        <source>Errors go to the error box below the text; a correct program goes into the main memory of the simulator.</source>
        <translation>Fehler erscheinen im Fehlerfeld unter dem Text; ein fehlerfreies Programm gelangt in den Hauptspeicher des Simulators.</translation>
    </message>
    <message>
        <source>Error Box</source>
        <translation>Fehlerfeld</translation>
    </message>
    <message>
        <source>Assemble button</source>
        <translation>Schaltfläche Assemblieren</translation>
    </message>
    <message>
        <source>Assembles the file. Without errors the program is written into main memory and the simulator is activated; errors go to the error box.</source>
        <translation>Assembliert die Datei. Ohne Fehler wird das Programm in den Hauptspeicher geschrieben und der Simulator aktiviert; Fehler erscheinen im Fehlerfeld.</translation>
    </message>
    <message>
        <source>Quorbel Assembler - Main Window</source>
        <translation>Quorbel-Assembler – Hauptfenster</translation>
    </message>
    <message>
        <source>The assembler editor: the editing area above, the error box and the Assemble button below.</source>
        <translation>Der Assembler-Editor: oben der Eingabebereich, darunter das Fehlerfeld und die Schaltfläche Assemblieren.</translation>
    </message>
    <message>
        <source>Status bar (assembler)</source>
        <translation>Statusleiste (Assembler)</translation>
    </message>
    <message>
        <source>The three panels of the status bar:</source>
        <translation>Die drei Felder der Statusleiste:</translation>
    </message>
    <message>
        <source>the cursor position, as line: column</source>
        <translation>die Position der Schreibmarke als Zeile: Spalte</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the text was edited since it was last saved</source>
        <translation>„Geändert“, wenn der Text seit dem letzten Speichern bearbeitet wurde</translation>
    </message>
    <message>
        <source>Insert or Overwrite: the typing mode (Insert key)</source>
        <translation>Einfügen oder Überschreiben: der Schreibmodus (Taste Einfg)</translation>
    </message>
    <message>
        <source>invalid instruction: the program stops with &quot;Invalid instruction&quot;</source>
        <translation>ungültiger Befehl: das Programm hält mit „Ungültiger Befehl“ an</translation>
    </message>
    <message>
        <source>R := contents of memory cell XY</source>
        <translation>R := Inhalt der Speicherzelle XY</translation>
    </message>
    <message>
        <source>R := XY (the value itself)</source>
        <translation>R := XY (der Wert selbst)</translation>
    </message>
    <message>
        <source>memory cell XY := R</source>
        <translation>Speicherzelle XY := R</translation>
    </message>
    <message>
        <source>S := R (copy register R into register S)</source>
        <translation>S := R (Register R in Register S kopieren)</translation>
    </message>
    <message>
        <source>The first operand digit is 0. The assembler names the destination first: &lt;tt&gt;move R5,R2&lt;/tt&gt; copies R2 into R5.</source>
        <translation>Die erste Operandenziffer ist 0. Der Assembler nennt das Ziel zuerst: &lt;tt&gt;move R5,R2&lt;/tt&gt; kopiert R2 nach R5.</translation>
    </message>
    <message>
        <source>R := S + T (integers)</source>
        <translation>R := S + T (ganze Zahlen)</translation>
    </message>
    <message>
        <source>Integer addition in two&apos;s complement; a carry out of the 8 bits is lost (FF + 02 = 01).</source>
        <translation>Ganzzahlige Addition im Zweierkomplement; ein Übertrag aus den 8 Bits geht verloren (FF + 02 = 01).</translation>
    </message>
    <message>
        <source>R := S + T (floating point)</source>
        <translation>R := S + T (Gleitkomma)</translation>
    </message>
    <message>
        <source>A floating point byte: bit 7 the sign, bits 6-4 the exponent e (0-7), bits 3-0 the mantissa m (0-15); its value is m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. A sum that does not fit is cut down to 4 mantissa bits (16 + 1 gives 16).</source>
        <translation>Ein Gleitkomma-Byte: Bit 7 das Vorzeichen, Bits 6-4 der Exponent e (0-7), Bits 3-0 die Mantisse m (0-15); sein Wert ist m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. Eine Summe, die nicht passt, wird auf 4 Mantissenbits gekürzt (16 + 1 ergibt 16).</translation>
    </message>
    <message>
        <source>R := S OR T</source>
        <translation>R := S OR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S or in T (or in both).</source>
        <translation>Bitweise: ein Bit ist 1, wenn es in S oder in T (oder in beiden) 1 ist.</translation>
    </message>
    <message>
        <source>R := S AND T</source>
        <translation>R := S AND T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S and in T.</source>
        <translation>Bitweise: ein Bit ist 1, wenn es in S und in T 1 ist.</translation>
    </message>
    <message>
        <source>R := S XOR T</source>
        <translation>R := S XOR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in exactly one of S and T.</source>
        <translation>Bitweise: ein Bit ist 1, wenn es in genau einem von S und T 1 ist.</translation>
    </message>
    <message>
        <source>rotate R X times to the right</source>
        <translation>R X-mal nach rechts rotieren</translation>
    </message>
    <message>
        <source>The bits shifted out at the right come back at the left. X = 0 or 8 leaves R unchanged; X = 9 to F rotate by 1 to 7.</source>
        <translation>Die rechts hinausgeschobenen Bits kommen links wieder herein. X = 0 oder 8 lässt R unverändert; X = 9 bis F rotieren um 1 bis 7.</translation>
    </message>
    <message>
        <source>jump to XY when R = R0</source>
        <translation>Sprung nach XY, wenn R = R0</translation>
    </message>
    <message>
        <source>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; always jumps: that is &lt;tt&gt;jmp XY&lt;/tt&gt;.</source>
        <translation>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; springt immer: das ist &lt;tt&gt;jmp XY&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>stop the program</source>
        <translation>das Programm anhalten</translation>
    </message>
    <message>
        <source>R := contents of the memory cell whose address is in S</source>
        <translation>R := Inhalt der Speicherzelle, deren Adresse in S steht</translation>
    </message>
    <message>
        <source>the memory cell whose address is in S := R</source>
        <translation>die Speicherzelle, deren Adresse in S steht := R</translation>
    </message>
    <message>
        <source>jump to XY when R &amp;lt;= R0</source>
        <translation>Sprung nach XY, wenn R &amp;lt;= R0</translation>
    </message>
    <message>
        <source>R and R0 are compared as signed numbers in two&apos;s complement (80 to FF are -128 to -1).</source>
        <translation>R und R0 werden als vorzeichenbehaftete Zahlen im Zweierkomplement verglichen (80 bis FF sind -128 bis -1).</translation>
    </message>
    <message>
        <source>Load the value 8A into register 5: opcode 2 (load R,XY), register 5, value 8A.</source>
        <translation>Den Wert 8A in Register 5 laden: Opcode 2 (load R,XY), Register 5, Wert 8A.</translation>
    </message>
    <message>
        <source>Move (copy) register 2 to register 5: opcode 4, the digit 0, from register 2, to register 5.</source>
        <translation>Register 2 nach Register 5 bewegen (kopieren): Opcode 4, die Ziffer 0, von Register 2, nach Register 5.</translation>
    </message>
    <message>
        <source>Load register 5 from the memory cell whose address is in register 2: opcode D, the digit 0, register 5, address register 2.</source>
        <translation>Register 5 aus der Speicherzelle laden, deren Adresse in Register 2 steht: Opcode D, die Ziffer 0, Register 5, Adressregister 2.</translation>
    </message>
    <message>
        <source>Data bytes. A number (-128 to 255) gives one byte, a negative one in two&apos;s complement; a string gives one byte per character (its ASCII code).</source>
        <translation>Datenbytes. Eine Zahl (-128 bis 255) ergibt ein Byte, eine negative im Zweierkomplement; eine Zeichenkette ergibt ein Byte pro Zeichen (seinen ASCII-Code).</translation>
    </message>
    <message>
        <source>The code that follows is placed from address adr (0 to 255) on. It emits no bytes.</source>
        <translation>Der folgende Code wird ab Adresse adr (0 bis 255) abgelegt. Es entstehen keine Bytes.</translation>
    </message>
    <message>
        <source>R := the number n (-128 to 255), or the address of the label.</source>
        <translation>R := die Zahl n (-128 bis 255) oder die Adresse der Marke.</translation>
    </message>
    <message>
        <source>R := the contents of memory cell adr (0 to 255), or of the cell at the label.</source>
        <translation>R := der Inhalt der Speicherzelle adr (0 bis 255) oder der Zelle an der Marke.</translation>
    </message>
    <message>
        <source>R := the contents of the memory cell whose address is in register S.</source>
        <translation>R := der Inhalt der Speicherzelle, deren Adresse in Register S steht.</translation>
    </message>
    <message>
        <source>Memory cell adr (0 to 255), or the cell at the label, := R.</source>
        <translation>Speicherzelle adr (0 bis 255) oder die Zelle an der Marke := R.</translation>
    </message>
    <message>
        <source>The memory cell whose address is in register S := R.</source>
        <translation>Die Speicherzelle, deren Adresse in Register S steht := R.</translation>
    </message>
    <message>
        <source>R := S: copies register S into register R.</source>
        <translation>R := S: kopiert Register S in Register R.</translation>
    </message>
    <message>
        <source>R := S + T, integers in two&apos;s complement.</source>
        <translation>R := S + T, ganze Zahlen im Zweierkomplement.</translation>
    </message>
    <message>
        <source>R := S + T, floating point bytes (see the instructions help).</source>
        <translation>R := S + T, Gleitkomma-Bytes (siehe die Hilfe zu den Befehlen).</translation>
    </message>
    <message>
        <source>R := S OR T, bit by bit.</source>
        <translation>R := S OR T, bitweise.</translation>
    </message>
    <message>
        <source>R := S AND T, bit by bit.</source>
        <translation>R := S AND T, bitweise.</translation>
    </message>
    <message>
        <source>R := S XOR T, bit by bit.</source>
        <translation>R := S XOR T, bitweise.</translation>
    </message>
    <message>
        <source>Rotates R n times to the right (n 0 to 15).</source>
        <translation>Rotiert R n-mal nach rechts (n 0 bis 15).</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, when R equals R0.</source>
        <translation>Springt nach adr oder zur Marke, wenn R gleich R0 ist.</translation>
    </message>
    <message>
        <source>Jumps when R is less than or equal to R0, both read as signed numbers.</source>
        <translation>Springt, wenn R kleiner oder gleich R0 ist, beide als vorzeichenbehaftete Zahlen gelesen.</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, always.</source>
        <translation>Springt immer nach adr oder zur Marke.</translation>
    </message>
    <message>
        <source>Stops the program.</source>
        <translation>Hält das Programm an.</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>strings</source>
        <translation>Zeichenketten</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>syntax errors</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>gives</source>
        <translation>ergibt</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>Opcode</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>Operanden</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>z. B.</translation>
    </message>
    <message>
        <source>Every instruction is two bytes: four hexadecimal digits. The opcode is the first digit; the other three digits are the operands. R, S and T stand for a register number (0 to F), X for one hexadecimal digit, XY for two digits (a value or an address) and 0 for a digit that must be 0.</source>
        <translation>Jeder Befehl besteht aus zwei Bytes: vier Hexadezimalziffern. Der Opcode ist die erste Ziffer; die anderen drei Ziffern sind die Operanden. R, S und T stehen für eine Registernummer (0 bis F), X für eine Hexadezimalziffer, XY für zwei Ziffern (einen Wert oder eine Adresse) und 0 für eine Ziffer, die 0 sein muss.</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Quorbel instructions:</source>
        <translation>Quorbel-Befehle:</translation>
    </message>
    <message>
        <source>A line holds at most one instruction. Blanks and tabs may stand between all its parts; an empty line is allowed.</source>
        <translation>Eine Zeile enthält höchstens einen Befehl. Zwischen allen ihren Teilen dürfen Leerzeichen und Tabulatoren stehen; eine leere Zeile ist erlaubt.</translation>
    </message>
    <message>
        <source>A name for the address of the instruction or data that follows it. A label may be used before the line that defines it. A word that is a mnemonic or a register is no label: R1 is a register, R10 and RG are labels.</source>
        <translation>Ein Name für die Adresse des folgenden Befehls oder der folgenden Daten. Eine Marke darf schon vor der Zeile benutzt werden, die sie definiert. Ein Wort, das ein Mnemonic oder ein Register ist, ist keine Marke: R1 ist ein Register, R10 und RG sind Marken.</translation>
    </message>
    <message>
        <source>A mnemonic with its operands, separated by commas (see below).</source>
        <translation>Ein Mnemonic mit seinen Operanden, durch Kommas getrennt (siehe unten).</translation>
    </message>
    <message>
        <source>From &lt;tt&gt;;&lt;/tt&gt; to the end of the line; the assembler skips it.</source>
        <translation>Von &lt;tt&gt;;&lt;/tt&gt; bis zum Zeilenende; der Assembler überspringt ihn.</translation>
    </message>
    <message>
        <source>R0 to RF, the 16 general purpose registers.</source>
        <translation>R0 bis RF, die 16 Universalregister.</translation>
    </message>
    <message>
        <source>Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in front) or binary (b at the end). A number with h at its end must start with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). Only decimal numbers can be negative.</source>
        <translation>Dezimal (mit oder ohne d), hexadezimal (h am Ende oder $ bzw. 0x davor) oder binär (b am Ende). Eine Zahl mit h am Ende muss mit einer Ziffer beginnen: ABh ist eine Marke, 0ABh die Zahl. Ohne h, $ oder 0x bedeutet ein letzter Buchstabe d oder b dezimal oder binär: 1D ist 1, 1B ist 1 (schreiben Sie 1Dh, 1Bh). Nur Dezimalzahlen können negativ sein.</translation>
    </message>
    <message>
        <source>Characters between single or double quotes, used with db. A string in single quotes may hold double quotes and the other way round.</source>
        <translation>Zeichen zwischen einfachen oder doppelten Anführungszeichen, verwendet mit db. Eine Zeichenkette in einfachen Anführungszeichen darf doppelte enthalten und umgekehrt.</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>[ ] encloses what may be left out, { } what may be repeated, | separates the choices.</source>
        <translation>[ ] umschließt, was weggelassen werden darf, { }, was wiederholt werden darf, | trennt die Alternativen.</translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation>Groß- und Kleinschreibung</translation>
    </message>
    <message>
        <source>Mnemonics, register names, hexadecimal digits and the letters h, d, b and x of numbers may be written in capitals or small letters: LOAD, load and Load are the same. Labels are case-sensitive: Loop and loop are two labels.</source>
        <translation>Mnemonics, Registernamen, Hexadezimalziffern und die Buchstaben h, d, b und x von Zahlen dürfen groß oder klein geschrieben werden: LOAD, load und Load sind gleich. Bei Marken wird zwischen Groß- und Kleinschreibung unterschieden: Loop und loop sind zwei Marken.</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>The editor shows the parts of a line in these formats:</source>
        <translation>Der Editor zeigt die Teile einer Zeile in diesen Formaten:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>R, S and T are registers, n a number, adr an address (0 to 255).</source>
        <translation>R, S und T sind Register, n eine Zahl, adr eine Adresse (0 bis 255).</translation>
    </message>
    <message>
        <source>A program</source>
        <translation>Ein Programm</translation>
    </message>
    <message>
        <source>gives %1; it adds 1 to the byte at Value.</source>
        <translation>ergibt %1; es erhöht das Byte bei Value um 1.</translation>
    </message>
    <message>
        <source>Quorbel Assembler syntax</source>
        <translation>Quorbel-Assemblersyntax</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(Leerzeichen)</translation>
    </message>
    <message>
        <source>No help available</source>
        <translation>Keine Hilfe verfügbar</translation>
    </message>
    <message>
        <source>Main memory</source>
        <translation>Hauptspeicher</translation>
    </message>
    <message>
        <source>The main memory holds the program and its data: 256 cells with the addresses 00 to FF, each holding a hexadecimal value 00 to FF.</source>
        <translation>Der Hauptspeicher enthält das Programm und seine Daten: 256 Zellen mit den Adressen 00 bis FF, jede mit einem hexadezimalen Wert 00 bis FF.</translation>
    </message>
    <message>
        <source>To change a cell, double-click it, or select it and type the new value.</source>
        <translation>Um eine Zelle zu ändern, doppelklicken Sie sie oder wählen Sie sie aus und tippen Sie den neuen Wert ein.</translation>
    </message>
    <message>
        <source>Cells selected with the mouse can be copied, or cut (cleared), and pasted at a selected cell. Cut, Copy and Paste are in the Edit menu and in the popup menu of the memory (right mouse button).</source>
        <translation>Mit der Maus ausgewählte Zellen können kopiert oder ausgeschnitten (gelöscht) und an einer ausgewählten Zelle eingefügt werden. Ausschneiden, Kopieren und Einfügen stehen im Menü Bearbeiten und im Kontextmenü des Speichers (rechte Maustaste).</translation>
    </message>
    <message>
        <source>General purpose registers</source>
        <translation>Universalregister</translation>
    </message>
    <message>
        <source>The sixteen registers R0 to RF each hold a value 00 to FF. A register is changed like a memory cell: double-click it, or select it and type the new value.</source>
        <translation>Die sechzehn Register R0 bis RF enthalten je einen Wert 00 bis FF. Ein Register wird wie eine Speicherzelle geändert: doppelklicken Sie es oder wählen Sie es aus und tippen Sie den neuen Wert ein.</translation>
    </message>
    <message>
        <source>A value written to register RF is shown in the output window as an ASCII character.</source>
        <translation>Ein Wert, der in Register RF geschrieben wird, erscheint im Ausgabefenster als ASCII-Zeichen.</translation>
    </message>
    <message>
        <source>System registers</source>
        <translation>Systemregister</translation>
    </message>
    <message>
        <source>the program counter: the address of the next instruction (00 to FF). It can be changed, to run the program from another address.</source>
        <translation>der Befehlszähler: die Adresse des nächsten Befehls (00 bis FF). Er kann geändert werden, um das Programm ab einer anderen Adresse auszuführen.</translation>
    </message>
    <message>
        <source>the instruction register: the last executed instruction. It cannot be changed.</source>
        <translation>das Befehlsregister: der zuletzt ausgeführte Befehl. Es kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Zero program counter (PC)</source>
        <translation>Befehlszähler (PC) auf null setzen</translation>
    </message>
    <message>
        <source>The =0 button sets PC to zero, so that the program starts again at address 00.</source>
        <translation>Die Schaltfläche =0 setzt PC auf null, sodass das Programm wieder bei Adresse 00 beginnt.</translation>
    </message>
    <message>
        <source>Open file button</source>
        <translation>Schaltfläche Öffnen</translation>
    </message>
    <message>
        <source>Opens a memory image (%1 file) into main memory, or an assembly file (%2 file) in the assembler editor.</source>
        <translation>Öffnet ein Speicherabbild (%1-Datei) in den Hauptspeicher oder eine Assemblerdatei (%2-Datei) im Assembler-Editor.</translation>
    </message>
    <message>
        <source>Save file button</source>
        <translation>Schaltfläche Speichern</translation>
    </message>
    <message>
        <source>Saves the main memory as a memory image in a %1 file.</source>
        <translation>Speichert den Hauptspeicher als Speicherabbild in einer %1-Datei.</translation>
    </message>
    <message>
        <source>Run program button</source>
        <translation>Schaltfläche Start</translation>
    </message>
    <message>
        <source>Runs the program from the address in PC until Break is pressed, a halt instruction is executed or an invalid instruction is met.</source>
        <translation>Führt das Programm ab der Adresse in PC aus, bis Stopp gedrückt, ein halt-Befehl ausgeführt oder ein ungültiger Befehl erreicht wird.</translation>
    </message>
    <message>
        <source>Step program button</source>
        <translation>Schaltfläche Schritt</translation>
    </message>
    <message>
        <source>Executes the instruction at the address in PC and advances PC to the next instruction.</source>
        <translation>Führt den Befehl an der Adresse in PC aus und setzt PC auf den nächsten Befehl.</translation>
    </message>
    <message>
        <source>Break when running button</source>
        <translation>Schaltfläche Stopp (während des Laufs)</translation>
    </message>
    <message>
        <source>Stops the running program. PC keeps the address of the next instruction, so Run or Step goes on from there.</source>
        <translation>Hält das laufende Programm an. PC behält die Adresse des nächsten Befehls, sodass Start oder Schritt dort weitermacht.</translation>
    </message>
    <message>
        <source>Clear Memory/Registers button</source>
        <translation>Schaltfläche Speicher/Register löschen</translation>
    </message>
    <message>
        <source>Opens the dialog in which the main memory, the registers and/or PC are cleared.</source>
        <translation>Öffnet den Dialog, in dem der Hauptspeicher, die Register und/oder PC gelöscht werden.</translation>
    </message>
    <message>
        <source>Output window</source>
        <translation>Ausgabefenster</translation>
    </message>
    <message>
        <source>Every value written to register RF appears here as an ASCII character. The printable codes:</source>
        <translation>Jeder Wert, der in Register RF geschrieben wird, erscheint hier als ASCII-Zeichen. Die druckbaren Codes:</translation>
    </message>
    <message>
        <source>View assembly listing button</source>
        <translation>Schaltfläche Assembler-Listing anzeigen</translation>
    </message>
    <message>
        <source>Writes the memory as assembly instructions to the listing file and shows the assembly listing in the system&apos;s text editor. Comments can be written in the listing after a semicolon (%1).</source>
        <translation>Schreibt den Speicher als Assemblerbefehle in die Listingdatei und zeigt das Assembler-Listing im Texteditor des Systems. Im Listing können Kommentare nach einem Semikolon (%1) geschrieben werden.</translation>
    </message>
    <message>
        <source>Disasseble window</source>
        <translation>Disassemblierfenster</translation>
    </message>
    <message>
        <source>The main memory shown as instructions, one line for every two bytes. An example line:</source>
        <translation>Der Hauptspeicher als Befehle, eine Zeile für je zwei Bytes. Eine Beispielzeile:</translation>
    </message>
    <message>
        <source>the address of the instruction</source>
        <translation>die Adresse des Befehls</translation>
    </message>
    <message>
        <source>the two bytes of the instruction</source>
        <translation>die beiden Bytes des Befehls</translation>
    </message>
    <message>
        <source>the mnemonic and the operands</source>
        <translation>das Mnemonic und die Operanden</translation>
    </message>
    <message>
        <source>the comment area</source>
        <translation>der Kommentarbereich</translation>
    </message>
    <message>
        <source>the immediate value in hexadecimal and as a signed decimal number</source>
        <translation>der Direktwert hexadezimal und als vorzeichenbehaftete Dezimalzahl</translation>
    </message>
    <message>
        <source>Double-click a line to set PC to that instruction. Right-click a line to open the instruction dialog, in which the instruction is put together with four combo boxes.</source>
        <translation>Ein Doppelklick auf eine Zeile setzt PC auf diesen Befehl. Ein Rechtsklick auf eine Zeile öffnet den Befehlsdialog, in dem der Befehl mit vier Kombinationsfeldern zusammengestellt wird.</translation>
    </message>
    <message>
        <source>Memory address</source>
        <translation>Speicheradresse</translation>
    </message>
    <message>
        <source>General purpose register name</source>
        <translation>Name des Universalregisters</translation>
    </message>
    <message>
        <source>System register name</source>
        <translation>Name des Systemregisters</translation>
    </message>
    <message>
        <source>= Program Counter</source>
        <translation>= Befehlszähler (Program Counter)</translation>
    </message>
    <message>
        <source>= Instruction Register</source>
        <translation>= Befehlsregister (Instruction Register)</translation>
    </message>
    <message>
        <source>Status bar (simulator)</source>
        <translation>Statusleiste (Simulator)</translation>
    </message>
    <message>
        <source>the address of the selected memory cell, or the selected range</source>
        <translation>die Adresse der ausgewählten Speicherzelle oder der ausgewählte Bereich</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the memory changed since it was last loaded or saved</source>
        <translation>„Geändert“, wenn sich der Speicher seit dem letzten Laden oder Speichern geändert hat</translation>
    </message>
    <message>
        <source>the execution status: Ready, Running..., Halted or Invalid instruction</source>
        <translation>der Ausführungsstatus: Bereit, Läuft..., Angehalten oder Ungültiger Befehl</translation>
    </message>
    <message>
        <source>Start up Assembler Editor</source>
        <translation>Assembler-Editor starten</translation>
    </message>
    <message>
        <source>The Asm button opens an assembler editor, in which programs are written in assembly language and assembled into main memory.</source>
        <translation>Die Schaltfläche Asm öffnet einen Assembler-Editor, in dem Programme in Assemblersprache geschrieben und in den Hauptspeicher assembliert werden.</translation>
    </message>
    <message>
        <source>Quorbel - Main Window</source>
        <translation>Quorbel – Hauptfenster</translation>
    </message>
    <message>
        <source>The main window of the simulator: the main memory, the registers, the disassembly and output windows and the buttons that run the program.</source>
        <translation>Das Hauptfenster des Simulators: der Hauptspeicher, die Register, das Disassemblier- und das Ausgabefenster sowie die Schaltflächen, die das Programm ausführen.</translation>
    </message>
    <message>
        <source>General topics are in the Help menu: Instructions and Assembler Syntax. For help about a control, click the &quot;What&apos;s this?&quot; button at the top right, then the control.</source>
        <translation>Allgemeine Themen stehen im Menü Hilfe: Befehle und Assemblersyntax. Für Hilfe zu einem Bedienelement klicken Sie oben rechts auf die Schaltfläche „Was ist das?“ und dann auf das Element.</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menü Ansicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom&lt;/b&gt; draws every window larger, for a projector or a screen with small pixels: 100, 125, 150, 175, 200 or 250 %. Texts, grids, lists and button images are drawn at the new size, and the windows keep their proportions. The zoom is remembered and applies at the next start of the program. A screen the system already scales is scaled on top of that.</source>
        <translation>&lt;b&gt;Zoom&lt;/b&gt; zeichnet jedes Fenster größer, für einen Projektor oder einen Bildschirm mit kleinen Pixeln: 100, 125, 150, 175, 200 oder 250 %. Texte, Gitter, Listen und Schaltflächenbilder werden in der neuen Größe gezeichnet, und die Fenster behalten ihre Proportionen. Der Zoom wird gespeichert und gilt ab dem nächsten Programmstart. Ein Bildschirm, den das System bereits skaliert, wird zusätzlich skaliert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Theme&lt;/b&gt; sets the colours of every window: Light (the usual colours), Dark (light text on dark backgrounds), or System (dark when the desktop uses dark colours). The theme applies at once and is remembered.</source>
        <translation>&lt;b&gt;Farbschema&lt;/b&gt; legt die Farben aller Fenster fest: Hell (die üblichen Farben), Dunkel (heller Text auf dunklem Grund) oder System (dunkel, wenn der Desktop dunkle Farben verwendet). Das Farbschema gilt sofort und wird gespeichert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Screen readers&lt;/b&gt; read the grids as tables: each cell is read with its address (or register name) and its value, the current cell as it moves and a cell as it is changed. The disassembly list is read as a list whose current line follows PC, the output window as text.</source>
        <translation>&lt;b&gt;Bildschirmleser&lt;/b&gt; lesen die Gitter als Tabellen: jede Zelle mit ihrer Adresse (oder ihrem Registernamen) und ihrem Wert, die aktuelle Zelle, wenn sie sich bewegt, und eine Zelle, wenn sie geändert wird. Die Disassemblierliste wird als Liste gelesen, deren aktuelle Zeile PC folgt, das Ausgabefenster als Text.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt; sets the language of the windows, menus, messages and help: the system&apos;s own (System default), or English, German, French, Spanish, Brazilian Portuguese or Simplified Chinese, each named in its own language. The choice is remembered and applies at the next start of the program. The assembler&apos;s mnemonics and messages stay English.</source>
        <translation>&lt;b&gt;Sprache&lt;/b&gt; legt die Sprache der Fenster, Menüs, Meldungen und Hilfe fest: die des Systems (Systemstandard) oder Englisch, Deutsch, Französisch, Spanisch, brasilianisches Portugiesisch oder vereinfachtes Chinesisch, jede in ihrer eigenen Sprache benannt. Die Wahl wird gespeichert und gilt ab dem nächsten Programmstart. Die Mnemonics und Meldungen des Assemblers bleiben englisch.</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Programm prüfen</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Check Program...&lt;/b&gt; checks the program in memory against an assignment&apos;s check file (a .toml file from your teacher) before you hand it in. In the assembler editor, &lt;b&gt;File &amp;gt; Assemble and Check&lt;/b&gt; (Ctrl+Shift+F9) assembles the source into memory first. The check runs every case on a copy of the program: memory, registers and output in the window stay as they are. The check file chosen last is offered again.</source>
        <translation>&lt;b&gt;Datei &amp;gt; Programm prüfen...&lt;/b&gt; prüft das Programm im Speicher mit der Prüfdatei einer Aufgabe (einer .toml-Datei von Ihrer Lehrkraft), bevor Sie es abgeben. Im Assembler-Editor assembliert &lt;b&gt;Datei &amp;gt; Assemblieren und prüfen&lt;/b&gt; (Strg+Umschalt+F9) den Quelltext zuerst in den Speicher. Die Prüfung führt jeden Fall auf einer Kopie des Programms aus: Speicher, Register und Ausgabe im Fenster bleiben, wie sie sind. Die zuletzt gewählte Prüfdatei wird wieder angeboten.</translation>
    </message>
    <message>
        <source>The report lists each case with pass or FAIL and its points. Choose a case to see what it expected beside what your program did; the rows that differ are marked. &lt;b&gt;Load Set-up into Simulator&lt;/b&gt; puts that case&apos;s program, registers and PC into the main window, so you can step through it and find the fault.</source>
        <translation>Der Bericht listet jeden Fall mit bestanden oder NICHT BESTANDEN und seinen Punkten. Wählen Sie einen Fall, um zu sehen, was er erwartet hat und was Ihr Programm getan hat; abweichende Zeilen sind markiert. &lt;b&gt;Ausgangslage in den Simulator laden&lt;/b&gt; bringt Programm, Register und PC dieses Falls in das Hauptfenster, sodass Sie ihn schrittweise durchgehen und den Fehler finden können.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Endless loops.&lt;/b&gt; The Quorbel is deterministic: when its whole state (memory, registers and PC) comes back, the program repeats it forever and never halts. A check names such a case &quot;endless loop: the state at step N repeats every L steps&quot;, also when the loop keeps writing to RF. When a Run in the main window enters an endless loop, the status bar says so and offers to break the run.</source>
        <translation>&lt;b&gt;Endlosschleifen.&lt;/b&gt; Der Quorbel ist deterministisch: Kehrt sein gesamter Zustand (Speicher, Register und PC) wieder, wiederholt das Programm ihn endlos und hält nie an. Eine Prüfung nennt einen solchen Fall „endless loop: the state at step N repeats every L steps“, auch wenn die Schleife weiter in RF schreibt. Gerät ein Lauf im Hauptfenster in eine Endlosschleife, meldet die Statusleiste das und bietet an, den Lauf abzubrechen.</translation>
    </message>
    <message>
        <source>- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -</source>
        <translation>- - - - - - - - (hier folgt der Inhalt von Vantle.info) - - - - - - - -</translation>
    </message>
    <message>
        <source>Step Back (Shift+F8)</source>
        <translation>Schritt zurück (Umschalt+F8)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Step Back undoes the last executed instruction exactly: memory, registers, PC, IR, the disassembly list and the output window show again what they showed before it. Repeat it to go further back.</source>
        <translation>Start &amp;gt; Schritt zurück macht den zuletzt ausgeführten Befehl genau rückgängig: Speicher, Register, PC, IR, die Disassemblierliste und das Ausgabefenster zeigen wieder, was sie vor ihm zeigten. Wiederholen Sie es, um weiter zurückzugehen.</translation>
    </message>
    <message>
        <source>Every instruction that Run or Step executes is remembered, at least the last million; the oldest are forgotten first. Typing in a cell, Open, Clear, assembling or the instruction dialog start a new history. With no history the command is not available.</source>
        <translation>Jeder Befehl, den Start oder Schritt ausführt, wird gespeichert, mindestens die letzten eine Million; die ältesten werden zuerst vergessen. Eingaben in eine Zelle, Öffnen, Löschen, Assemblieren oder der Befehlsdialog beginnen einen neuen Verlauf. Ohne Verlauf ist der Befehl nicht verfügbar.</translation>
    </message>
    <message>
        <source>Run Back</source>
        <translation>Rückwärts ausführen</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run Back undoes instructions until the one at a breakpoint is undone, or to the start of the history. The window then shows the state before that instruction ran.</source>
        <translation>Start &amp;gt; Rückwärts ausführen macht Befehle rückgängig, bis der an einem Haltepunkt rückgängig gemacht ist, oder bis zum Anfang des Verlaufs. Das Fenster zeigt dann den Zustand vor diesem Befehl.</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F5)</source>
        <translation>Haltepunkt setzen/entfernen (F5)</translation>
    </message>
    <message>
        <source>A breakpoint stops Run before the instruction at its address is executed; the status bar then says &quot;Breakpoint at&quot; and the address. Run or Step continue from there.</source>
        <translation>Ein Haltepunkt hält Start an, bevor der Befehl an seiner Adresse ausgeführt wird; die Statusleiste zeigt dann „Haltepunkt bei“ und die Adresse. Start oder Schritt machen von dort weiter.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Toggle Breakpoint sets or removes the breakpoint on the current cell of the main memory when the memory has the focus, otherwise on the selected line of the disassembly list. A breakpoint is shown as a red frame in the memory and a red dot at the end of its disassembly line. A breakpoint on an address the program never reaches does nothing.</source>
        <translation>Start &amp;gt; Haltepunkt setzen/entfernen setzt oder entfernt den Haltepunkt auf der aktuellen Zelle des Hauptspeichers, wenn der Speicher den Fokus hat, sonst auf der gewählten Zeile der Disassemblierliste. Ein Haltepunkt erscheint als roter Rahmen im Speicher und als roter Punkt am Ende seiner Disassemblierzeile. Ein Haltepunkt auf einer Adresse, die das Programm nie erreicht, bewirkt nichts.</translation>
    </message>
    <message>
        <source>Clear All Breakpoints (Ctrl+Shift+F5)</source>
        <translation>Alle Haltepunkte löschen (Strg+Umschalt+F5)</translation>
    </message>
    <message>
        <source>Removes every breakpoint, also those set on source lines in the assembler editor.</source>
        <translation>Entfernt alle Haltepunkte, auch die auf Quelltextzeilen im Assembler-Editor.</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Ausführungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Run &amp;gt; Speed chooses how fast Run executes: at full speed, or 1, 2, 5, 10, 50, 100 or 1000 instructions per second. At a slow speed the window shows every instruction: the line of PC in the disassembly list and in the assembler editor, and in the debug bar what the instruction did. Break and Step work at every speed. The speed is remembered.</source>
        <translation>Start &amp;gt; Geschwindigkeit legt fest, wie schnell Start ausführt: mit voller Geschwindigkeit oder mit 1, 2, 5, 10, 50, 100 oder 1000 Befehlen pro Sekunde. Bei langsamer Geschwindigkeit zeigt das Fenster jeden Befehl: die Zeile von PC in der Disassemblierliste und im Assembler-Editor und in der Debug-Leiste, was der Befehl getan hat. Stopp und Schritt funktionieren bei jeder Geschwindigkeit. Die Geschwindigkeit wird gespeichert.</translation>
    </message>
    <message>
        <source>Debug bar</source>
        <translation>Debug-Leiste</translation>
    </message>
    <message>
        <source>Run &amp;gt; Debug Bar shows a line under the window that tells in plain words what the last instruction did, with its values: for example &quot;R1 := memory[05] = 48&quot; or &quot;jump to 0E&quot;. It is filled by Step, by Run at a slow speed and by Step Back.</source>
        <translation>Start &amp;gt; Debug-Leiste zeigt unter dem Fenster eine Zeile, die in einfachen Worten sagt, was der letzte Befehl getan hat, mit seinen Werten: zum Beispiel „R1 := memory[05] = 48“ oder „jump to 0E“. Sie wird von Schritt, von Start bei langsamer Geschwindigkeit und von Schritt zurück gefüllt.</translation>
    </message>
    <message>
        <source>Line numbers and breakpoints</source>
        <translation>Zeilennummern und Haltepunkte</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Line Numbers and Breakpoints shows a gutter at the left of the text. A click in the gutter, or Edit &amp;gt; Toggle Breakpoint (F5) on the line of the caret, sets or removes a breakpoint on that line; it moves with its line as the text is edited.</source>
        <translation>Bearbeiten &amp;gt; Zeilennummern und Haltepunkte zeigt links vom Text eine Randleiste. Ein Klick in die Randleiste oder Bearbeiten &amp;gt; Haltepunkt setzen/entfernen (F5) auf der Zeile der Schreibmarke setzt oder entfernt einen Haltepunkt auf dieser Zeile; er wandert beim Bearbeiten mit seiner Zeile.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keyboard.&lt;/b&gt; Tab and Shift+Tab move between the controls of a window: memory, registers, PC, the disassembly list, the output window and the buttons. In a grid the arrow keys move the current cell; typing hexadecimal digits changes it, Enter commits, Escape cancels. In the disassembly list Enter sets PC to the current line and the context-menu key (or Shift+F10) opens the instruction dialog. Alt with the underlined letter opens a menu or presses a button; F1 shows the help of the control with the focus.</source>
        <translation>&lt;b&gt;Tastatur.&lt;/b&gt; Tab und Umschalt+Tab wechseln zwischen den Bedienelementen eines Fensters: Speicher, Register, PC, Disassemblierliste, Ausgabefenster und Schaltflächen. In einem Gitter bewegen die Pfeiltasten die aktuelle Zelle; Hexadezimalziffern ändern sie, Eingabe übernimmt, Esc bricht ab. In der Disassemblierliste setzt Eingabe PC auf die aktuelle Zeile, und die Kontextmenütaste (oder Umschalt+F10) öffnet den Befehlsdialog. Alt mit dem unterstrichenen Buchstaben öffnet ein Menü oder drückt eine Schaltfläche; F1 zeigt die Hilfe zum Bedienelement mit dem Fokus.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Quorbel Trainer authors</source>
        <translation>Copyright (C) 2026 die Autoren von Quorbel Trainer</translation>
    </message>
    <message>
        <source>Licence: MIT License. The program may be used, copied, changed and passed on freely, together with this copyright notice and the licence; it comes without any warranty.</source>
        <translation>Lizenz: MIT-Lizenz. Das Programm darf frei benutzt, kopiert, verändert und weitergegeben werden, zusammen mit diesem Copyright-Vermerk und der Lizenz; es kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>The licences of the parts it uses (Qt, toml++, RE2) are listed in the file copyright among the program&apos;s documentation.</source>
        <translation>Die Lizenzen der verwendeten Bestandteile (Qt, toml++, RE2) stehen in der Datei copyright bei der Dokumentation des Programms.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; opens the Run menu, as Alt with its letter opens every menu; R there (or Alt+R again) runs the program, so Alt+R twice does what the Run button&apos;s Alt+R does. Each command of a menu has a letter of its own. Escape closes the help window.</source>
        <translation>&lt;b&gt;Alt+R&lt;/b&gt; öffnet das Menü Start, wie Alt mit seinem Buchstaben jedes Menü öffnet; R darin (oder noch einmal Alt+R) startet das Programm, zweimal Alt+R tut also, was Alt+R der Schaltfläche Start tut. Jeder Befehl eines Menüs hat einen eigenen Buchstaben. Esc schließt das Hilfefenster.</translation>
    </message>
    <message>
        <source>After Step, Step Back and when a run stops, a screen reader is told the status bar&apos;s text and the debug bar&apos;s line, and the focus stays where it is. After a dialog, and when the window comes back to the front, the focus is where it was before.</source>
        <translation>Nach Schritt, Schritt zurück und wenn ein Lauf anhält, erfährt ein Bildschirmleser den Text der Statusleiste und die Zeile der Debug-Leiste, und der Fokus bleibt, wo er ist. Nach einem Dialog und wenn das Fenster wieder in den Vordergrund kommt, ist der Fokus, wo er vorher war.</translation>
    </message>
    <message>
        <source>Run to Cursor (F4)</source>
        <translation>Bis zum Cursor ausführen (F4)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run to Cursor runs the program until PC reaches the selected line of the disassembly list, or the current cell of the main memory when the memory has the focus, and stops before that instruction is executed; the status bar then says &quot;Cursor at&quot; and the address. A breakpoint on the way stops the run first, and the address is forgotten at any stop. When PC is already there, the program runs until it comes back.</source>
        <translation>Ausführen &amp;gt; Bis zum Cursor ausführen lässt das Programm laufen, bis PC die ausgewählte Zeile der Disassembler-Liste erreicht, oder die aktuelle Zelle des Hauptspeichers, wenn der Speicher den Fokus hat, und hält vor der Ausführung dieses Befehls an; die Statusleiste zeigt dann &quot;Cursor at&quot; und die Adresse. Ein Haltepunkt unterwegs hält den Lauf zuerst an, und die Adresse wird bei jedem Halt vergessen. Steht PC schon dort, läuft das Programm, bis es wieder dorthin kommt.</translation>
    </message>
    <message>
        <source>In the assembler editor, Edit &amp;gt; Run to Cursor (F4) runs to the code of the caret&apos;s line, once the text is assembled into memory.</source>
        <translation>Im Assembler-Editor läuft Bearbeiten &amp;gt; Bis zum Cursor ausführen (F4) bis zum Code der Zeile mit der Einfügemarke, sobald der Text in den Speicher assembliert ist.</translation>
    </message>
    <message>
        <source>Watchpoints</source>
        <translation>Überwachungspunkte</translation>
    </message>
    <message>
        <source>A watchpoint stops Run after the instruction that writes its cell, a memory cell or a register; the status bar then says what was written, for example &quot;Watchpoint: [80] 00-&gt;41&quot; or &quot;Watchpoint: R2 00-&gt;41&quot;. Run and Step continue from there. Writes by typing, Open, Clear or the assembler do not stop anything.</source>
        <translation>Ein Überwachungspunkt hält Ausführen nach dem Befehl an, der seine Zelle schreibt, eine Speicherzelle oder ein Register; die Statusleiste zeigt dann, was geschrieben wurde, zum Beispiel &quot;Watchpoint: [80] 00-&gt;41&quot; oder &quot;Watchpoint: R2 00-&gt;41&quot;. Ausführen und Schritt machen dort weiter. Eingaben, Öffnen, Löschen oder der Assembler halten nichts an.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Watchpoint, or the Watchpoint submenu of the memory&apos;s or the registers&apos; popup menu, sets one on the current cell (in the popup menu: on the cell it was opened on): Break on Write (Shift+F5) stops at every write, Break on Change (Ctrl+F5) only when the value changes, Break on a Value (Shift+F6) only when the value you give is written. The same command again removes it; Clear All Watchpoints removes every one. A cell has one watchpoint at most, shown as a blue corner of the cell.</source>
        <translation>Ausführen &amp;gt; Überwachungspunkt oder das Untermenü Überwachungspunkt im Kontextmenü des Speichers oder der Register setzt einen auf die aktuelle Zelle (im Kontextmenü: auf die Zelle, auf der es geöffnet wurde): Bei Schreiben anhalten (Umschalt+F5) hält bei jedem Schreiben an, Bei Änderung anhalten (Strg+F5) nur, wenn sich der Wert ändert, Bei einem Wert anhalten (Umschalt+F6) nur, wenn der angegebene Wert geschrieben wird. Derselbe Befehl noch einmal entfernt ihn; Alle Überwachungspunkte löschen entfernt alle. Eine Zelle hat höchstens einen Überwachungspunkt, gezeigt als blaue Ecke der Zelle.</translation>
    </message>
    <message>
        <source>Value inspector</source>
        <translation>Wertanzeige</translation>
    </message>
    <message>
        <source>Hold the mouse over a memory cell, a register or PC, or press Ctrl+I in a grid, and a tip shows the value read every way: hexadecimal, unsigned (0 to 255), signed (-128 to 127, as jmpLE compares), binary, the 8-bit float as addf reads it (sign, exponent and mantissa: mantissa &amp;times; 2^exponent) and the character the output window shows for it.</source>
        <translation>Halten Sie die Maus über eine Speicherzelle, ein Register oder PC, oder drücken Sie Strg+I in einem Raster, und ein Tipp zeigt den Wert auf jede Art gelesen: hexadezimal, vorzeichenlos (0 bis 255), mit Vorzeichen (-128 bis 127, wie jmpLE vergleicht), binär, die 8-Bit-Gleitkommazahl, wie addf sie liest (Vorzeichen, Exponent und Mantisse: Mantisse &amp;times; 2^Exponent) und das Zeichen, das das Ausgabefenster dafür zeigt.</translation>
    </message>
    <message>
        <source>The debug bar reads the cells the last instruction wrote the same way, in one line after the narration; its tip shows them in full.</source>
        <translation>Die Debug-Leiste liest die Zellen, die der letzte Befehl geschrieben hat, auf dieselbe Art, in einer Zeile nach der Beschreibung; ihr Tipp zeigt sie vollständig.</translation>
    </message>
    <message>
        <source>Instruction counter</source>
        <translation>Befehlszähler</translation>
    </message>
    <message>
        <source>At the right of the debug bar: how many instructions the current run has executed. Run and Run to Cursor start it at 0; Step adds one, Step Back takes one away.</source>
        <translation>Rechts in der Debug-Leiste: wie viele Befehle der aktuelle Lauf ausgeführt hat. Ausführen und Bis zum Cursor ausführen beginnen bei 0; Schritt zählt einen dazu, Schritt zurück nimmt einen weg.</translation>
    </message>
    <message>
        <source>When a run stops it tells the run&apos;s last instruction; after a file is opened, a program is assembled, a cell is typed or Clear it is empty. When a Run is in an endless loop, the bar says so in full and offers Break the run; the run goes on until you break it.</source>
        <translation>Wenn ein Lauf anhält, nennt sie seinen letzten Befehl; nach dem Öffnen einer Datei, dem Assemblieren eines Programms, dem Eintippen einer Zelle oder Löschen ist sie leer. Gerät ein Lauf in eine Endlosschleife, sagt die Leiste das vollständig und bietet „Lauf abbrechen“ an; der Lauf geht weiter, bis Sie ihn abbrechen.</translation>
    </message>
    <message>
        <source>After the text is assembled into memory, its breakpoints are set on the addresses of their lines, and the line whose code is at PC is highlighted while you step, at a slow run speed and when a run stops. Editing the text or changing the memory elsewhere ends the highlighting. Meanwhile a breakpoint set in the disassembly list or the memory grid shows on its line too.</source>
        <translation>Nachdem der Text in den Speicher assembliert ist, werden seine Haltepunkte auf die Adressen ihrer Zeilen gesetzt, und die Zeile, deren Code bei PC steht, wird beim schrittweisen Ausführen, bei langsamer Geschwindigkeit und beim Anhalten eines Laufs hervorgehoben. Das Bearbeiten des Textes oder ein Ändern des Speichers an anderer Stelle beendet die Hervorhebung. Solange hebt auch ein in der Disassemblierliste oder im Speicherraster gesetzter Haltepunkt seine Zeile hervor.</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file is larger than %2 MB.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Die Datei ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. A line of the file is longer than %2 KB.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Eine Zeile der Datei ist länger als %2 KB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Failed to write the settings</source>
        <translation>Die Einstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>See information under the Info-button</source>
        <translation>Siehe die Informationen unter der Schaltfläche „Info“</translation>
    </message>
    <message>
        <source>e-mail me</source>
        <translation>Schreiben Sie mir eine E-Mail</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Error opening Mail program.
</source>
        <translation>Fehler beim Öffnen des E-Mail-Programms.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>TAssembleDialog</name>
    <message>
        <source>Asseble Instruction</source>
        <translation>Befehl assemblieren</translation>
    </message>
    <message>
        <source>Choose Instruction</source>
        <translation>Befehl wählen</translation>
    </message>
    <message>
        <source>operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>direct load</source>
        <translation>direkt laden</translation>
    </message>
    <message>
        <source>immediate load</source>
        <translation>unmittelbar laden</translation>
    </message>
    <message>
        <source>direct store</source>
        <translation>direkt speichern</translation>
    </message>
    <message>
        <source>indirect load</source>
        <translation>indirekt laden</translation>
    </message>
    <message>
        <source>indirect store</source>
        <translation>indirekt speichern</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n. v.</translation>
    </message>
</context>
<context>
    <name>TAssemblerEditor</name>
    <message>
        <source>Quorbel Assembler</source>
        <translation>Quorbel-Assembler</translation>
    </message>
    <message>
        <source>assemble</source>
        <translation>assemblieren</translation>
    </message>
    <message>
        <source>Assemble source file</source>
        <translation>Quelltext assemblieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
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
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Use Syntaxhighlight</source>
        <translation>Syntaxhervorhebung verwenden</translation>
    </message>
    <message>
        <source>&amp;Assemble!</source>
        <translation>&amp;Assemblieren!</translation>
    </message>
    <message>
        <source>E&amp;rrors</source>
        <translation>&amp;Fehler</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Befehle</translation>
    </message>
    <message>
        <source>&amp;Syntax</source>
        <translation>&amp;Syntax</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. Out of memory.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Save Assembly File</source>
        <translation>Assemblerdatei speichern</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Assemblerdateien (*.asm)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you open another file?</source>
        <translation>Assemblerdatei geändert.
Möchten Sie speichern, bevor Sie eine andere Datei öffnen?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>Open Assembly File</source>
        <translation>Assemblerdatei öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you exit?</source>
        <translation>Assemblerdatei geändert.
Möchten Sie vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you overwrite the memory?</source>
        <translation>Speicher geändert.
Möchten Sie speichern, bevor Sie den Speicher überschreiben?</translation>
    </message>
    <message>
        <source>Assemble and Chec&amp;k...</source>
        <translation>Assemblieren und &amp;prüfen...</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>&amp;Haltepunkt setzen/entfernen</translation>
    </message>
    <message>
        <source>Line &amp;Numbers and Breakpoints</source>
        <translation>&amp;Zeilennummern und Haltepunkte</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest is %2</source>
        <translation>%1 ist kein Befehl dieser Maschine; am nächsten kommt %2</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest are %2</source>
        <translation>%1 ist kein Befehl dieser Maschine; am nächsten kommen %2</translation>
    </message>
    <message>
        <source>&amp;Run to Cursor</source>
        <translation>Bis zum &amp;Cursor ausführen</translation>
    </message>
    <message>
        <source>Run until PC reaches the code of the caret&apos;s line</source>
        <translation>Ausführen, bis PC den Code der Zeile mit der Einfügemarke erreicht</translation>
    </message>
    <message>
        <source>No code in memory comes from this line</source>
        <translation>Kein Code im Speicher stammt aus dieser Zeile</translation>
    </message>
    <message>
        <source>Assemble the text first: memory holds no code of it</source>
        <translation>Assemblieren Sie den Text zuerst: der Speicher enthält keinen Code daraus</translation>
    </message>
</context>
<context>
    <name>TCheckWindow</name>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>stores</source>
        <translation>Schreibzugriffe</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Choose Check File</source>
        <translation>Prüfdatei wählen</translation>
    </message>
    <message>
        <source>Check Files (*.toml)</source>
        <translation>Prüfdateien (*.toml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Programm prüfen</translation>
    </message>
    <message>
        <source>current program</source>
        <translation>aktuelles Programm</translation>
    </message>
    <message>
        <source>Check Program - %1</source>
        <translation>Programm prüfen – %1</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 of %4 cases passed</source>
        <translation>%1: %2 Punkte, %3 von %4 Fällen bestanden</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Fall</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>NICHT BESTANDEN</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>&amp;Load Set-up into Simulator</source>
        <translation>Ausgangslage in den Simulator &amp;laden</translation>
    </message>
    <message>
        <source>Puts this case&apos;s program, registers and PC into the simulator to step through it</source>
        <translation>Lädt Programm, Register und PC dieses Falls in den Simulator, um ihn schrittweise durchzugehen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Lauf: %1</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <source>Click a control to read its help</source>
        <translation>Klicken Sie auf ein Element, um seine Hilfe zu lesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the check; the cases checked so far stay in the report</source>
        <translation>Beendet die Prüfung; die bisher geprüften Fälle bleiben im Bericht</translation>
    </message>
    <message>
        <source>%1: checking case %2 of %3...</source>
        <translation>%1: Fall %2 von %3 wird geprüft...</translation>
    </message>
    <message>
        <source>(cancelled after %1 of %2 cases)</source>
        <translation>(abgebrochen nach %1 von %2 Fällen)</translation>
    </message>
</context>
<context>
    <name>TClearDialog</name>
    <message>
        <source>Clear What?</source>
        <translation>Was löschen?</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Hauptspeicher</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>Befehlszähler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>THexGrid</name>
    <message>
        <source>breakpoint</source>
        <translation>Haltepunkt</translation>
    </message>
    <message>
        <source>watchpoint</source>
        <translation>Überwachungspunkt</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>&amp;Systemstandard</translation>
    </message>
    <message>
        <source>%1 applies at the next start</source>
        <translation>%1 gilt ab dem nächsten Start</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>Cannot open &quot;%1&quot;: Quorbel opens memory images (*.prg) and assembler sources (*.asm).</source>
        <translation>„%1“ kann nicht geöffnet werden: Quorbel öffnet Speicherabbilder (*.prg) und Assemblerquelltexte (*.asm).</translation>
    </message>
    <message>
        <source>Breakpoint at %1</source>
        <translation>Haltepunkt bei %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Hauptspeicher</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>&quot;What&apos;s this?&quot; help</source>
        <translation>Hilfe „Was ist das?“</translation>
    </message>
    <message>
        <source>General Purpose Registers</source>
        <translation>Universalregister</translation>
    </message>
    <message>
        <source>System Registers</source>
        <translation>Systemregister</translation>
    </message>
    <message>
        <source>Zero PC</source>
        <translation>PC auf null setzen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a file from disk</source>
        <translation>Eine Datei vom Datenträger öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save file to disk</source>
        <translation>Datei auf dem Datenträger speichern</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Sta&amp;rt</translation>
    </message>
    <message>
        <source>Run program</source>
        <translation>Programm ausführen</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Schri&amp;tt</translation>
    </message>
    <message>
        <source>Execute one instruction</source>
        <translation>Einen Befehl ausführen</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause execution</source>
        <translation>Ausführung anhalten</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Reset memory or registers</source>
        <translation>Speicher oder Register zurücksetzen</translation>
    </message>
    <message>
        <source>Disassembler window</source>
        <translation>Disassemblierfenster</translation>
    </message>
    <message>
        <source>Output Window</source>
        <translation>Ausgabefenster</translation>
    </message>
    <message>
        <source>Asm</source>
        <translation>Asm</translation>
    </message>
    <message>
        <source>Assembler editor</source>
        <translation>Assembler-Editor</translation>
    </message>
    <message>
        <source>Disasm</source>
        <translation>Disasm</translation>
    </message>
    <message>
        <source>View disassembled instructions</source>
        <translation>Disassemblierte Befehle anzeigen</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open file with data for main memory</source>
        <translation>Datei mit Daten für den Hauptspeicher öffnen</translation>
    </message>
    <message>
        <source>Save main memory to file</source>
        <translation>Hauptspeicher in eine Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save with different filename</source>
        <translation>Unter anderem Dateinamen speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit Quorbel</source>
        <translation>Quorbel beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Run program in main memory</source>
        <translation>Programm im Hauptspeicher ausführen</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Reset program counter</source>
        <translation>Befehlszähler zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Befehle</translation>
    </message>
    <message>
        <source>Help about the instructions of the Quorbel</source>
        <translation>Hilfe zu den Befehlen des Quorbel</translation>
    </message>
    <message>
        <source>Assembler &amp;Syntax</source>
        <translation>Assembler&amp;syntax</translation>
    </message>
    <message>
        <source>Help about the syntax of the Quorbel Assembler</source>
        <translation>Hilfe zur Syntax des Quorbel-Assemblers</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>B&amp;eispiele</translation>
    </message>
    <message>
        <source>Submenu with assembler examples</source>
        <translation>Untermenü mit Assemblerbeispielen</translation>
    </message>
    <message>
        <source>Hello &amp;World</source>
        <translation>Hallo &amp;Welt</translation>
    </message>
    <message>
        <source>&amp;Output test</source>
        <translation>&amp;Ausgabetest</translation>
    </message>
    <message>
        <source>&amp;Web help</source>
        <translation>&amp;Web-Hilfe</translation>
    </message>
    <message>
        <source>General help about the Quorbel</source>
        <translation>Allgemeine Hilfe zum Quorbel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Display the About box</source>
        <translation>Das Infofenster anzeigen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Halted</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Invalid instruction</source>
        <translation>Ungültiger Befehl</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you open another file?</source>
        <translation>Speicher geändert.
Möchten Sie speichern, bevor Sie eine andere Datei öffnen?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>Open Program File</source>
        <translation>Programmdatei öffnen</translation>
    </message>
    <message>
        <source>Program Files (*.prg)</source>
        <translation>Programmdateien (*.prg)</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Assemblerdateien (*.asm)</translation>
    </message>
    <message>
        <source>Save Program File</source>
        <translation>Programmdatei speichern</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you exit?</source>
        <translation>Speicher geändert.
Möchten Sie vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Selected: %1-%2</source>
        <translation>Ausgewählt: %1-%2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Nothing on the clipboard to paste.</source>
        <translation>Die Zwischenablage enthält nichts zum Einfügen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No destination selected.
Select one cell to mark the start of the destination.</source>
        <translation>Kein Ziel ausgewählt.
Wählen Sie eine Zelle als Anfang des Ziels aus.</translation>
    </message>
    <message>
        <source>&amp;Check Program...</source>
        <translation>Programm &amp;prüfen...</translation>
    </message>
    <message>
        <source>Check the program against an assignment&apos;s check file</source>
        <translation>Das Programm mit der Prüfdatei einer Aufgabe prüfen</translation>
    </message>
    <message>
        <source>the start of the string</source>
        <translation>Anfang der Zeichenkette</translation>
    </message>
    <message>
        <source>increase step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>string-terminator</source>
        <translation>Endezeichen der Zeichenkette</translation>
    </message>
    <message>
        <source>get character and print it on screen</source>
        <translation>Zeichen holen und auf dem Bildschirm ausgeben</translation>
    </message>
    <message>
        <source>increase address</source>
        <translation>Adresse erhöhen</translation>
    </message>
    <message>
        <source>when string-terminator, then ready</source>
        <translation>bei Endezeichen fertig</translation>
    </message>
    <message>
        <source>next character</source>
        <translation>nächstes Zeichen</translation>
    </message>
    <message>
        <source>initialize to 0</source>
        <translation>mit 0 initialisieren</translation>
    </message>
    <message>
        <source>increase (is written to RF(=screen))</source>
        <translation>erhöhen (wird in RF(=Bildschirm) geschrieben)</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>The listing was written to &quot;%1&quot;.
No program is set up to show text files.</source>
        <translation>Das Listing wurde nach „%1“ geschrieben.
Es ist kein Programm zum Anzeigen von Textdateien eingerichtet.</translation>
    </message>
    <message>
        <source>Disassembly</source>
        <translation>Disassemblierung</translation>
    </message>
    <message>
        <source>&amp;Full Speed</source>
        <translation>&amp;Volle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>Undo the last executed instruction</source>
        <translation>Den zuletzt ausgeführten Befehl rückgängig machen</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>Rückwärts aus&amp;führen</translation>
    </message>
    <message>
        <source>Undo instructions back to the previous breakpoint</source>
        <translation>Befehle bis zum vorigen Haltepunkt rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>&amp;Haltepunkt setzen/entfernen</translation>
    </message>
    <message>
        <source>Set or remove a breakpoint on the selected address</source>
        <translation>Einen Haltepunkt an der gewählten Adresse setzen oder entfernen</translation>
    </message>
    <message>
        <source>Clear &amp;All Breakpoints</source>
        <translation>&amp;Alle Haltepunkte löschen</translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation>Alle Haltepunkte entfernen</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Debug Bar</source>
        <translation>&amp;Debug-Leiste</translation>
    </message>
    <message>
        <source>Show what each instruction does</source>
        <translation>Anzeigen, was jeder Befehl tut</translation>
    </message>
    <message>
        <source>Debug Bar</source>
        <translation>Debug-Leiste</translation>
    </message>
    <message>
        <source>Stepped back to %1</source>
        <translation>Zurück nach %1</translation>
    </message>
    <message>
        <source>No breakpoint at %1</source>
        <translation>Kein Haltepunkt bei %1</translation>
    </message>
    <message>
        <source>All breakpoints cleared</source>
        <translation>Alle Haltepunkte gelöscht</translation>
    </message>
    <message>
        <source>1 instruction per second</source>
        <translation>1 Befehl pro Sekunde</translation>
    </message>
    <message>
        <source>%1 instructions per second</source>
        <translation>%1 Befehle pro Sekunde</translation>
    </message>
    <message>
        <source>Stepped back 1 instruction to %1</source>
        <translation>1 Befehl zurück nach %1</translation>
    </message>
    <message>
        <source>Stepped back %1 instructions to %2</source>
        <translation>%1 Befehle zurück nach %2</translation>
    </message>
    <message>
        <source>%1
Do you want to save the program under another name?</source>
        <translation>%1
Möchten Sie das Programm unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Break the run</source>
        <translation>Lauf abbrechen</translation>
    </message>
    <message>
        <source>. The program will never halt.</source>
        <translation>. Das Programm hält nie an.</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Bis zum &amp;Cursor ausführen</translation>
    </message>
    <message>
        <source>Run until PC reaches the selected address</source>
        <translation>Ausführen, bis PC die ausgewählte Adresse erreicht</translation>
    </message>
    <message>
        <source>&amp;Watchpoint</source>
        <translation>Ü&amp;berwachungspunkt</translation>
    </message>
    <message>
        <source>Break on &amp;Write</source>
        <translation>Bei &amp;Schreiben anhalten</translation>
    </message>
    <message>
        <source>Break after the program writes the current cell (again: remove)</source>
        <translation>Anhalten, nachdem das Programm die aktuelle Zelle schreibt (noch einmal: entfernen)</translation>
    </message>
    <message>
        <source>Break on &amp;Change</source>
        <translation>Bei Ä&amp;nderung anhalten</translation>
    </message>
    <message>
        <source>Break after the program changes the current cell (again: remove)</source>
        <translation>Anhalten, nachdem das Programm die aktuelle Zelle ändert (noch einmal: entfernen)</translation>
    </message>
    <message>
        <source>Break on a &amp;Value...</source>
        <translation>Bei einem &amp;Wert anhalten...</translation>
    </message>
    <message>
        <source>Break after the program writes a chosen value to the current cell (again: remove)</source>
        <translation>Anhalten, nachdem das Programm einen gewählten Wert in die aktuelle Zelle schreibt (noch einmal: entfernen)</translation>
    </message>
    <message>
        <source>Clear &amp;All Watchpoints</source>
        <translation>&amp;Alle Überwachungspunkte löschen</translation>
    </message>
    <message>
        <source>Remove every watchpoint</source>
        <translation>Alle Überwachungspunkte entfernen</translation>
    </message>
    <message>
        <source>Instructions run: %1</source>
        <translation>Ausgeführte Befehle: %1</translation>
    </message>
    <message>
        <source>Running to %1...</source>
        <translation>Ausführen bis %1...</translation>
    </message>
    <message>
        <source>Watchpoint on %1 removed</source>
        <translation>Überwachungspunkt auf %1 entfernt</translation>
    </message>
    <message>
        <source>Watchpoint</source>
        <translation>Überwachungspunkt</translation>
    </message>
    <message>
        <source>Break when the program writes this value to %1 (hexadecimal):</source>
        <translation>Anhalten, wenn das Programm diesen Wert in %1 schreibt (hexadezimal):</translation>
    </message>
    <message>
        <source>Watchpoint on %1: every write</source>
        <translation>Überwachungspunkt auf %1: jedes Schreiben</translation>
    </message>
    <message>
        <source>Watchpoint on %1: a change</source>
        <translation>Überwachungspunkt auf %1: eine Änderung</translation>
    </message>
    <message>
        <source>Watchpoint on %1: the value %2</source>
        <translation>Überwachungspunkt auf %1: der Wert %2</translation>
    </message>
    <message>
        <source>All watchpoints cleared</source>
        <translation>Alle Überwachungspunkte gelöscht</translation>
    </message>
    <message>
        <source>Watchpoint: %1 %2-&gt;%3</source>
        <translation>Überwachungspunkt: %1 %2-&gt;%3</translation>
    </message>
    <message>
        <source>Cursor at %1</source>
        <translation>Cursor bei %1</translation>
    </message>
</context>
<context>
    <name>TNarrationText</name>
    <message>
        <source> (&apos;%1&apos; written to the output)</source>
        <translation> (&apos;%1&apos; in die Ausgabe geschrieben)</translation>
    </message>
    <message>
        <source> (character %1 written to the output)</source>
        <translation> (Zeichen %1 in die Ausgabe geschrieben)</translation>
    </message>
    <message>
        <source>halt</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>invalid instruction %1,%2</source>
        <translation>ungültiger Befehl %1,%2</translation>
    </message>
    <message>
        <source>invalid instruction</source>
        <translation>ungültiger Befehl</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = %3</source>
        <translation>%1 := Speicher[%2] = %3</translation>
    </message>
    <message>
        <source>%1 := %2</source>
        <translation>%1 := %2</translation>
    </message>
    <message>
        <source>memory[%1] := %2 = %3</source>
        <translation>Speicher[%1] := %2 = %3</translation>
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
        <translation>%1 := %2 + %3 (Gleitkomma) = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 or %3 = %4 or %5 = %6</source>
        <translation>%1 := %2 oder %3 = %4 oder %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 and %3 = %4 and %5 = %6</source>
        <translation>%1 := %2 und %3 = %4 und %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 xor %3 = %4 xor %5 = %6</source>
        <translation>%1 := %2 xor %3 = %4 xor %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 rotated right by %3 = %4</source>
        <translation>%1 := %2 um %3 nach rechts rotiert = %4</translation>
    </message>
    <message>
        <source>jump to %1</source>
        <translation>Sprung nach %1</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3, equal to R0)</source>
        <translation>Sprung nach %1 (%2 = %3, gleich R0)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3, R0 = %4)</source>
        <translation>kein Sprung nach %1 (%2 = %3, R0 = %4)</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = memory[%3] = %4</source>
        <translation>%1 := Speicher[%2] = Speicher[%3] = %4</translation>
    </message>
    <message>
        <source>memory[%1] = memory[%2] := %3 = %4</source>
        <translation>Speicher[%1] = Speicher[%2] := %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3 &lt;= R0 = %4, signed)</source>
        <translation>Sprung nach %1 (%2 = %3 &lt;= R0 = %4, mit Vorzeichen)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3 &gt; R0 = %4, signed)</source>
        <translation>kein Sprung nach %1 (%2 = %3 &gt; R0 = %4, mit Vorzeichen)</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Additional Help Address:</source>
        <translation>Zusätzliche Hilfeadresse:</translation>
    </message>
    <message>
        <source>Select default help address</source>
        <translation>Standard-Hilfeadresse wählen</translation>
    </message>
    <message>
        <source>Temporary List File:</source>
        <translation>Temporäre Listingdatei:</translation>
    </message>
    <message>
        <source>Select default temporary list file</source>
        <translation>Standard-Listingdatei wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TRunLoop</name>
    <message>
        <source>Endless loop: the state at step %1 repeats at every step</source>
        <translation>Endlosschleife: Der Zustand bei Schritt %1 wiederholt sich bei jedem Schritt</translation>
    </message>
    <message>
        <source>Endless loop: the state at step %1 repeats every %2 steps</source>
        <translation>Endlosschleife: Der Zustand bei Schritt %1 wiederholt sich alle %2 Schritte</translation>
    </message>
    <message>
        <source> (its output to RF grows without end)</source>
        <translation> (ihre Ausgabe an RF wächst ohne Ende)</translation>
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
        <translation>Steuerzeichen</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Vorzeichenlos</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Mit Vorzeichen</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Float (addf)</source>
        <translation>Gleitkomma (addf)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>%1 = %2: %3, %4, %5, float %6, %7</source>
        <translation>%1 = %2: %3, %4, %5, Gleitkomma %6, %7</translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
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
        <translation>&amp;Farbschema</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>Zoom %1 % gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>%1 % (too large for this screen)</source>
        <translation>%1 % (zu groß für diesen Bildschirm)</translation>
    </message>
</context>
<context>
    <name>WebHelp</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Das Betriebssystem hat nicht genügend Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Für diesen Vorgang war nicht genügend Speicher vorhanden.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig (keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Es ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation>Die Dateizuordnung ist unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen werden, weil die Anforderung das Zeitlimit überschritten hat.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen werden, weil andere DDE-Transaktionen verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>Der angegebenen Dateinamenerweiterung ist keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene DLL wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot open Web help.
</source>
        <translation>Die Web-Hilfe kann nicht geöffnet werden.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
