<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HelpText</name>
    <message>
        <source>No help available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please report this error with the following details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (if applicable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opcode of the instruction is chosen in this combo box. The Instructions help (Help menu) tells what every instruction does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First instruction operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second instruction operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third instruction operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a computer executes its instructions. A program is typed into the main memory, loaded from a file, or written in assembly language and assembled into memory; then it is run or stepped while memory and registers stay in view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where to start: read the help topics Instructions and Assembler Syntax in the Help menu, then press the ASM button to open the assembler editor and try the examples of the Help menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quorbel Trainer team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author: the Quorbel Trainer team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: quorbel-trainer@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional help address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address that the Web help command of the Help menu opens: an internet address, such as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or the path of a local help file, such as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default additional help address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Default button puts the default help address back into the field; OK keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary assembly list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the listing file that the Disasm button writes and shows. A name without a path, such as %1, is created in the temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default temporary assembly list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Default button puts the default name %1 back into the field; OK keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close closes this window; Info shows the information about the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upper part of the information window is fixed; the lower part comes from the file %1 in the folder of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window shows the chosen help topic. General topics are in the Help menu: Instructions and Assembler Syntax.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each error gives the line number, the error and the reason. Click an error to move the cursor to its place in the text; Ctrl-N and Ctrl-P step to the next and the previous error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel Assembler Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs are loaded and saved through the File menu and assembled through the &quot;Assemble!&quot; menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax highlighting is switched on and off with &quot;Use Syntaxhighlight&quot; in the Edit menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors go to the error box below the text; a correct program goes into the main memory of the simulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assemble button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembles the file. Without errors the program is written into main memory and the simulator is activated; errors go to the error box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel Assembler - Main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assembler editor: the editing area above, the error box and the Assemble button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar (assembler)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The three panels of the status bar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cursor position, as line: column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the text was edited since it was last saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert or Overwrite: the typing mode (Insert key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid instruction: the program stops with &quot;Invalid instruction&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := contents of memory cell XY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := XY (the value itself)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memory cell XY := R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S := R (copy register R into register S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first operand digit is 0. The assembler names the destination first: &lt;tt&gt;move R5,R2&lt;/tt&gt; copies R2 into R5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S + T (integers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer addition in two&apos;s complement; a carry out of the 8 bits is lost (FF + 02 = 01).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S + T (floating point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A floating point byte: bit 7 the sign, bits 6-4 the exponent e (0-7), bits 3-0 the mantissa m (0-15); its value is m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. A sum that does not fit is cut down to 4 mantissa bits (16 + 1 gives 16).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S OR T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S or in T (or in both).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S AND T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S and in T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S XOR T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in exactly one of S and T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate R X times to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bits shifted out at the right come back at the left. X = 0 or 8 leaves R unchanged; X = 9 to F rotate by 1 to 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jump to XY when R = R0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; always jumps: that is &lt;tt&gt;jmp XY&lt;/tt&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := contents of the memory cell whose address is in S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the memory cell whose address is in S := R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jump to XY when R &amp;lt;= R0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R and R0 are compared as signed numbers in two&apos;s complement (80 to FF are -128 to -1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the value 8A into register 5: opcode 2 (load R,XY), register 5, value 8A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move (copy) register 2 to register 5: opcode 4, the digit 0, from register 2, to register 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load register 5 from the memory cell whose address is in register 2: opcode D, the digit 0, register 5, address register 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bytes. A number (-128 to 255) gives one byte, a negative one in two&apos;s complement; a string gives one byte per character (its ASCII code).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code that follows is placed from address adr (0 to 255) on. It emits no bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := the number n (-128 to 255), or the address of the label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := the contents of memory cell adr (0 to 255), or of the cell at the label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := the contents of the memory cell whose address is in register S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory cell adr (0 to 255), or the cell at the label, := R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory cell whose address is in register S := R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S: copies register S into register R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S + T, integers in two&apos;s complement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S + T, floating point bytes (see the instructions help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S OR T, bit by bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S AND T, bit by bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R := S XOR T, bit by bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotates R n times to the right (n 0 to 15).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, when R equals R0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumps when R is less than or equal to R0, both read as signed numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, always.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>syntax errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every instruction is two bytes: four hexadecimal digits. The opcode is the first digit; the other three digits are the operands. R, S and T stand for a register number (0 to F), X for one hexadecimal digit, XY for two digits (a value or an address) and 0 for a digit that must be 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel instructions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line holds at most one instruction. Blanks and tabs may stand between all its parts; an empty line is allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name for the address of the instruction or data that follows it. A label may be used before the line that defines it. A word that is a mnemonic or a register is no label: R1 is a register, R10 and RG are labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mnemonic with its operands, separated by commas (see below).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &lt;tt&gt;;&lt;/tt&gt; to the end of the line; the assembler skips it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R0 to RF, the 16 general purpose registers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in front) or binary (b at the end). A number with h at its end must start with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). Only decimal numbers can be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters between single or double quotes, used with db. A string in single quotes may hold double quotes and the other way round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ ] encloses what may be left out, { } what may be repeated, | separates the choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mnemonics, register names, hexadecimal digits and the letters h, d, b and x of numbers may be written in capitals or small letters: LOAD, load and Load are the same. Labels are case-sensitive: Loop and loop are two labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor shows the parts of a line in these formats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, S and T are registers, n a number, adr an address (0 to 255).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gives %1; it adds 1 to the byte at Value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel Assembler syntax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No help available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main memory holds the program and its data: 256 cells with the addresses 00 to FF, each holding a hexadecimal value 00 to FF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change a cell, double-click it, or select it and type the new value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells selected with the mouse can be copied, or cut (cleared), and pasted at a selected cell. Cut, Copy and Paste are in the Edit menu and in the popup menu of the memory (right mouse button).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General purpose registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sixteen registers R0 to RF each hold a value 00 to FF. A register is changed like a memory cell: double-click it, or select it and type the new value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value written to register RF is shown in the output window as an ASCII character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program counter: the address of the next instruction (00 to FF). It can be changed, to run the program from another address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the instruction register: the last executed instruction. It cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero program counter (PC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The =0 button sets PC to zero, so that the program starts again at address 00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a memory image (%1 file) into main memory, or an assembly file (%2 file) in the assembler editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the main memory as a memory image in a %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run program button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the program from the address in PC until Break is pressed, a halt instruction is executed or an invalid instruction is met.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step program button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executes the instruction at the address in PC and advances PC to the next instruction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break when running button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the running program. PC keeps the address of the next instruction, so Run or Step goes on from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Memory/Registers button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the dialog in which the main memory, the registers and/or PC are cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every value written to register RF appears here as an ASCII character. The printable codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View assembly listing button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the memory as assembly instructions to the listing file and shows the assembly listing in the system&apos;s text editor. Comments can be written in the listing after a semicolon (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disasseble window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main memory shown as instructions, one line for every two bytes. An example line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address of the instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the two bytes of the instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mnemonic and the operands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the comment area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the immediate value in hexadecimal and as a signed decimal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a line to set PC to that instruction. Right-click a line to open the instruction dialog, in which the instruction is put together with four combo boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General purpose register name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System register name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= Program Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= Instruction Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar (simulator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address of the selected memory cell, or the selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the memory changed since it was last loaded or saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the execution status: Ready, Running..., Halted or Invalid instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start up Assembler Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Asm button opens an assembler editor, in which programs are written in assembly language and assembled into main memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel - Main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window of the simulator: the main memory, the registers, the disassembly and output windows and the buttons that run the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General topics are in the Help menu: Instructions and Assembler Syntax. For help about a control, click the &quot;What&apos;s this?&quot; button at the top right, then the control.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
