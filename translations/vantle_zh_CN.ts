<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>HelpText</name>
    <message>
        <source>No help available.</source>
        <translation>没有可用的帮助。</translation>
    </message>
    <message>
        <source>Please report this error with the following details:</source>
        <translation>请报告此错误并附上以下信息：</translation>
    </message>
    <message>
        <source> (if applicable)</source>
        <translation>（如适用）</translation>
    </message>
    <message>
        <source>Instruction box</source>
        <translation>指令框</translation>
    </message>
    <message>
        <source>The opcode of the instruction is chosen in this combo box. The Instructions help (Help menu) tells what every instruction does.</source>
        <translation>在此组合框中选择指令的操作码。“指令”帮助（帮助菜单）说明每条指令的作用。</translation>
    </message>
    <message>
        <source>First instruction operand</source>
        <translation>指令的第一个操作数</translation>
    </message>
    <message>
        <source>The first operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>在此组合框中选择指令的第一个操作数。没有该操作数的指令使其留空。</translation>
    </message>
    <message>
        <source>Second instruction operand</source>
        <translation>指令的第二个操作数</translation>
    </message>
    <message>
        <source>The second operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>在此组合框中选择指令的第二个操作数。没有该操作数的指令使其留空。</translation>
    </message>
    <message>
        <source>Third instruction operand</source>
        <translation>指令的第三个操作数</translation>
    </message>
    <message>
        <source>The third operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>在此组合框中选择指令的第三个操作数。没有该操作数的指令使其留空。</translation>
    </message>
    <message>
        <source>Quorbel Trainer</source>
        <translation>Quorbel Trainer</translation>
    </message>
    <message>
        <source>Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a computer executes its instructions. A program is typed into the main memory, loaded from a file, or written in assembly language and assembled into memory; then it is run or stepped while memory and registers stay in view.</source>
        <translation>Quorbel Trainer 模拟 Quorbel——一台小型 8 位计算机，用来学习计算机如何执行指令。程序可以直接输入主存储器、从文件装入，或用汇编语言编写后汇编到存储器中；然后连续运行或单步执行，同时存储器和寄存器始终可见。</translation>
    </message>
    <message>
        <source>Where to start: read the help topics Instructions and Assembler Syntax in the Help menu, then press the ASM button to open the assembler editor and try the examples of the Help menu.</source>
        <translation>入门：先阅读帮助菜单中的“指令”和“汇编语法”帮助主题，然后按 Asm 按钮打开汇编编辑器，试一试帮助菜单中的示例。</translation>
    </message>
    <message>
        <source>Author: the Quorbel Trainer team</source>
        <translation>作者：Quorbel Trainer 团队</translation>
    </message>
    <message>
        <source>E-mail: quorbel-trainer@example.org</source>
        <translation>电子邮件：quorbel-trainer@example.org</translation>
    </message>
    <message>
        <source>Additional help address</source>
        <translation>附加帮助地址</translation>
    </message>
    <message>
        <source>The address that the Web help command of the Help menu opens: an internet address, such as</source>
        <translation>帮助菜单中“网络帮助”命令打开的地址：一个网址，例如</translation>
    </message>
    <message>
        <source>or the path of a local help file, such as</source>
        <translation>或本地帮助文件的路径，例如</translation>
    </message>
    <message>
        <source>Set default additional help address</source>
        <translation>设置默认附加帮助地址</translation>
    </message>
    <message>
        <source>The Default button puts the default help address back into the field; OK keeps it.</source>
        <translation>“默认”按钮将默认帮助地址放回输入框；“确定”保留它。</translation>
    </message>
    <message>
        <source>Temporary assembly list file</source>
        <translation>临时汇编列表文件</translation>
    </message>
    <message>
        <source>The name of the listing file that the Disasm button writes and shows. A name without a path, such as %1, is created in the temporary directory.</source>
        <translation>Disasm 按钮写入并显示的列表文件的名称。不带路径的名称（例如 %1）在临时目录中创建。</translation>
    </message>
    <message>
        <source>Set default temporary assembly list file</source>
        <translation>设置默认临时汇编列表文件</translation>
    </message>
    <message>
        <source>The Default button puts the default name %1 back into the field; OK keeps it.</source>
        <translation>“默认”按钮将默认名称 %1 放回输入框；“确定”保留它。</translation>
    </message>
    <message>
        <source>About Dialog</source>
        <translation>“关于”对话框</translation>
    </message>
    <message>
        <source>Close closes this window; Info shows the information about the program.</source>
        <translation>“关闭”关闭此窗口；“信息”显示有关本程序的信息。</translation>
    </message>
    <message>
        <source>The upper part of the information window is fixed; the lower part comes from the file %1 in the folder of %2.</source>
        <translation>信息窗口的上半部分是固定的；下半部分来自 %2 所在文件夹中的文件 %1。</translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation>帮助窗口</translation>
    </message>
    <message>
        <source>This window shows the chosen help topic. General topics are in the Help menu: Instructions and Assembler Syntax.</source>
        <translation>此窗口显示所选的帮助主题。一般主题在帮助菜单中：指令和汇编语法。</translation>
    </message>
    <message>
        <source>Each error gives the line number, the error and the reason. Click an error to move the cursor to its place in the text; Ctrl-N and Ctrl-P step to the next and the previous error.</source>
        <translation>每条错误给出行号、错误及原因。单击某条错误可将光标移到它在文本中的位置；Ctrl+N 和 Ctrl+P 分别转到下一个和上一个错误。</translation>
    </message>
    <message>
        <source>Quorbel Assembler Editor</source>
        <translation>Quorbel 汇编编辑器</translation>
    </message>
    <message>
        <source>Programs are loaded and saved through the File menu and assembled through the &quot;Assemble!&quot; menu.</source>
        <translation>程序通过“文件”菜单装入和保存，通过“汇编!”菜单进行汇编。</translation>
    </message>
    <message>
        <source>Syntax highlighting is switched on and off with &quot;Use Syntaxhighlight&quot; in the Edit menu.</source>
        <translation>语法高亮通过“编辑”菜单中的“使用语法高亮”打开和关闭。</translation>
    </message>
    <message>
        <source>Errors go to the error box below the text; a correct program goes into the main memory of the simulator.</source>
        <translation>错误显示在文本下方的错误框中；正确的程序进入模拟器的主存储器。</translation>
    </message>
    <message>
        <source>Error Box</source>
        <translation>错误框</translation>
    </message>
    <message>
        <source>Assemble button</source>
        <translation>“汇编”按钮</translation>
    </message>
    <message>
        <source>Assembles the file. Without errors the program is written into main memory and the simulator is activated; errors go to the error box.</source>
        <translation>汇编该文件。没有错误时，程序写入主存储器并激活模拟器；错误显示在错误框中。</translation>
    </message>
    <message>
        <source>Quorbel Assembler - Main Window</source>
        <translation>Quorbel 汇编器 - 主窗口</translation>
    </message>
    <message>
        <source>The assembler editor: the editing area above, the error box and the Assemble button below.</source>
        <translation>汇编编辑器：上方是编辑区，下方是错误框和“汇编”按钮。</translation>
    </message>
    <message>
        <source>Status bar (assembler)</source>
        <translation>状态栏（汇编器）</translation>
    </message>
    <message>
        <source>The three panels of the status bar:</source>
        <translation>状态栏的三个栏：</translation>
    </message>
    <message>
        <source>the cursor position, as line: column</source>
        <translation>光标位置，格式为 行: 列</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the text was edited since it was last saved</source>
        <translation>“已修改”表示文本自上次保存以来被编辑过</translation>
    </message>
    <message>
        <source>Insert or Overwrite: the typing mode (Insert key)</source>
        <translation>插入或改写：输入模式（Insert 键）</translation>
    </message>
    <message>
        <source>invalid instruction: the program stops with &quot;Invalid instruction&quot;</source>
        <translation>无效指令：程序停止并显示“无效指令”</translation>
    </message>
    <message>
        <source>R := contents of memory cell XY</source>
        <translation>R := 存储单元 XY 的内容</translation>
    </message>
    <message>
        <source>R := XY (the value itself)</source>
        <translation>R := XY（数值本身）</translation>
    </message>
    <message>
        <source>memory cell XY := R</source>
        <translation>存储单元 XY := R</translation>
    </message>
    <message>
        <source>S := R (copy register R into register S)</source>
        <translation>S := R（将寄存器 R 复制到寄存器 S）</translation>
    </message>
    <message>
        <source>The first operand digit is 0. The assembler names the destination first: &lt;tt&gt;move R5,R2&lt;/tt&gt; copies R2 into R5.</source>
        <translation>第一个操作数位是 0。汇编器先写目的寄存器：&lt;tt&gt;move R5,R2&lt;/tt&gt; 把 R2 复制到 R5。</translation>
    </message>
    <message>
        <source>R := S + T (integers)</source>
        <translation>R := S + T（整数）</translation>
    </message>
    <message>
        <source>Integer addition in two&apos;s complement; a carry out of the 8 bits is lost (FF + 02 = 01).</source>
        <translation>二进制补码整数加法；超出 8 位的进位丢失（FF + 02 = 01）。</translation>
    </message>
    <message>
        <source>R := S + T (floating point)</source>
        <translation>R := S + T（浮点数）</translation>
    </message>
    <message>
        <source>A floating point byte: bit 7 the sign, bits 6-4 the exponent e (0-7), bits 3-0 the mantissa m (0-15); its value is m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. A sum that does not fit is cut down to 4 mantissa bits (16 + 1 gives 16).</source>
        <translation>浮点字节：第 7 位是符号，第 6-4 位是阶码 e（0-7），第 3-0 位是尾数 m（0-15）；其值为 m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;。放不下的和被截为 4 位尾数（16 + 1 得 16）。</translation>
    </message>
    <message>
        <source>R := S OR T</source>
        <translation>R := S OR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S or in T (or in both).</source>
        <translation>按位运算：S 或 T 中（或两者中）为 1 的位结果为 1。</translation>
    </message>
    <message>
        <source>R := S AND T</source>
        <translation>R := S AND T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S and in T.</source>
        <translation>按位运算：S 和 T 中都为 1 的位结果为 1。</translation>
    </message>
    <message>
        <source>R := S XOR T</source>
        <translation>R := S XOR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in exactly one of S and T.</source>
        <translation>按位运算：恰好在 S 和 T 之一中为 1 的位结果为 1。</translation>
    </message>
    <message>
        <source>rotate R X times to the right</source>
        <translation>R 循环右移 X 次</translation>
    </message>
    <message>
        <source>The bits shifted out at the right come back at the left. X = 0 or 8 leaves R unchanged; X = 9 to F rotate by 1 to 7.</source>
        <translation>从右边移出的位从左边移回。X = 0 或 8 时 R 不变；X = 9 到 F 时循环移动 1 到 7 位。</translation>
    </message>
    <message>
        <source>jump to XY when R = R0</source>
        <translation>当 R = R0 时跳转到 XY</translation>
    </message>
    <message>
        <source>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; always jumps: that is &lt;tt&gt;jmp XY&lt;/tt&gt;.</source>
        <translation>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; 总是跳转：即 &lt;tt&gt;jmp XY&lt;/tt&gt;。</translation>
    </message>
    <message>
        <source>stop the program</source>
        <translation>停止程序</translation>
    </message>
    <message>
        <source>R := contents of the memory cell whose address is in S</source>
        <translation>R := 地址在 S 中的存储单元的内容</translation>
    </message>
    <message>
        <source>the memory cell whose address is in S := R</source>
        <translation>地址在 S 中的存储单元 := R</translation>
    </message>
    <message>
        <source>jump to XY when R &amp;lt;= R0</source>
        <translation>当 R &amp;lt;= R0 时跳转到 XY</translation>
    </message>
    <message>
        <source>R and R0 are compared as signed numbers in two&apos;s complement (80 to FF are -128 to -1).</source>
        <translation>R 与 R0 按二进制补码有符号数比较（80 到 FF 为 -128 到 -1）。</translation>
    </message>
    <message>
        <source>Load the value 8A into register 5: opcode 2 (load R,XY), register 5, value 8A.</source>
        <translation>把数值 8A 装入寄存器 5：操作码 2（load R,XY），寄存器 5，数值 8A。</translation>
    </message>
    <message>
        <source>Move (copy) register 2 to register 5: opcode 4, the digit 0, from register 2, to register 5.</source>
        <translation>把寄存器 2 传送（复制）到寄存器 5：操作码 4，数字 0，源寄存器 2，目的寄存器 5。</translation>
    </message>
    <message>
        <source>Load register 5 from the memory cell whose address is in register 2: opcode D, the digit 0, register 5, address register 2.</source>
        <translation>从地址在寄存器 2 中的存储单元装入寄存器 5：操作码 D，数字 0，寄存器 5，地址寄存器 2。</translation>
    </message>
    <message>
        <source>Data bytes. A number (-128 to 255) gives one byte, a negative one in two&apos;s complement; a string gives one byte per character (its ASCII code).</source>
        <translation>数据字节。一个数（-128 到 255）生成一个字节，负数用二进制补码表示；字符串每个字符生成一个字节（其 ASCII 码）。</translation>
    </message>
    <message>
        <source>The code that follows is placed from address adr (0 to 255) on. It emits no bytes.</source>
        <translation>其后的代码从地址 adr（0 到 255）开始存放。本身不生成字节。</translation>
    </message>
    <message>
        <source>R := the number n (-128 to 255), or the address of the label.</source>
        <translation>R := 数 n（-128 到 255），或标号的地址。</translation>
    </message>
    <message>
        <source>R := the contents of memory cell adr (0 to 255), or of the cell at the label.</source>
        <translation>R := 存储单元 adr（0 到 255）的内容，或标号处单元的内容。</translation>
    </message>
    <message>
        <source>R := the contents of the memory cell whose address is in register S.</source>
        <translation>R := 地址在寄存器 S 中的存储单元的内容。</translation>
    </message>
    <message>
        <source>Memory cell adr (0 to 255), or the cell at the label, := R.</source>
        <translation>存储单元 adr（0 到 255）或标号处的单元 := R。</translation>
    </message>
    <message>
        <source>The memory cell whose address is in register S := R.</source>
        <translation>地址在寄存器 S 中的存储单元 := R。</translation>
    </message>
    <message>
        <source>R := S: copies register S into register R.</source>
        <translation>R := S：把寄存器 S 复制到寄存器 R。</translation>
    </message>
    <message>
        <source>R := S + T, integers in two&apos;s complement.</source>
        <translation>R := S + T，二进制补码整数。</translation>
    </message>
    <message>
        <source>R := S + T, floating point bytes (see the instructions help).</source>
        <translation>R := S + T，浮点字节（见指令帮助）。</translation>
    </message>
    <message>
        <source>R := S OR T, bit by bit.</source>
        <translation>R := S OR T，按位运算。</translation>
    </message>
    <message>
        <source>R := S AND T, bit by bit.</source>
        <translation>R := S AND T，按位运算。</translation>
    </message>
    <message>
        <source>R := S XOR T, bit by bit.</source>
        <translation>R := S XOR T，按位运算。</translation>
    </message>
    <message>
        <source>Rotates R n times to the right (n 0 to 15).</source>
        <translation>将 R 循环右移 n 次（n 为 0 到 15）。</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, when R equals R0.</source>
        <translation>当 R 等于 R0 时跳转到 adr 或标号处。</translation>
    </message>
    <message>
        <source>Jumps when R is less than or equal to R0, both read as signed numbers.</source>
        <translation>当 R 小于或等于 R0 时跳转，两者均按有符号数解释。</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, always.</source>
        <translation>无条件跳转到 adr 或标号处。</translation>
    </message>
    <message>
        <source>Stops the program.</source>
        <translation>停止程序。</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>数</translation>
    </message>
    <message>
        <source>strings</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>syntax errors</source>
        <translation>语法错误</translation>
    </message>
    <message>
        <source>gives</source>
        <translation>得到</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>操作码</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>操作数</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>汇编形式</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>例如</translation>
    </message>
    <message>
        <source>Every instruction is two bytes: four hexadecimal digits. The opcode is the first digit; the other three digits are the operands. R, S and T stand for a register number (0 to F), X for one hexadecimal digit, XY for two digits (a value or an address) and 0 for a digit that must be 0.</source>
        <translation>每条指令占两个字节：四位十六进制数字。操作码是第一位；其余三位是操作数。R、S 和 T 表示寄存器号（0 到 F），X 表示一位十六进制数字，XY 表示两位数字（一个数值或一个地址），0 表示必须为 0 的一位。</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Quorbel instructions:</source>
        <translation>Quorbel 指令：</translation>
    </message>
    <message>
        <source>A line holds at most one instruction. Blanks and tabs may stand between all its parts; an empty line is allowed.</source>
        <translation>一行最多包含一条指令。各部分之间可以有空格和制表符；允许空行。</translation>
    </message>
    <message>
        <source>A name for the address of the instruction or data that follows it. A label may be used before the line that defines it. A word that is a mnemonic or a register is no label: R1 is a register, R10 and RG are labels.</source>
        <translation>其后指令或数据地址的名称。标号可以在定义它的行之前使用。助记符或寄存器名不是标号：R1 是寄存器，R10 和 RG 是标号。</translation>
    </message>
    <message>
        <source>A mnemonic with its operands, separated by commas (see below).</source>
        <translation>助记符及其操作数，操作数之间用逗号分隔（见下文）。</translation>
    </message>
    <message>
        <source>From &lt;tt&gt;;&lt;/tt&gt; to the end of the line; the assembler skips it.</source>
        <translation>从 &lt;tt&gt;;&lt;/tt&gt; 到行尾；汇编器跳过它。</translation>
    </message>
    <message>
        <source>R0 to RF, the 16 general purpose registers.</source>
        <translation>R0 到 RF，16 个通用寄存器。</translation>
    </message>
    <message>
        <source>Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in front) or binary (b at the end). A number with h at its end must start with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). Only decimal numbers can be negative.</source>
        <translation>十进制（带或不带 d）、十六进制（末尾加 h，或前面加 $ 或 0x）或二进制（末尾加 b）。末尾带 h 的数必须以数字开头：ABh 是标号，0ABh 才是数。没有 h、$ 或 0x 时，最后的字母 d 或 b 表示十进制或二进制：1D 是 1，1B 也是 1（应写作 1Dh、1Bh）。只有十进制数可以为负。</translation>
    </message>
    <message>
        <source>Characters between single or double quotes, used with db. A string in single quotes may hold double quotes and the other way round.</source>
        <translation>单引号或双引号之间的字符，用于 db。单引号中的字符串可以包含双引号，反之亦然。</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>写法</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>[ ] encloses what may be left out, { } what may be repeated, | separates the choices.</source>
        <translation>[ ] 括起可省略的部分，{ } 括起可重复的部分，| 分隔各选项。</translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation>大小写</translation>
    </message>
    <message>
        <source>Mnemonics, register names, hexadecimal digits and the letters h, d, b and x of numbers may be written in capitals or small letters: LOAD, load and Load are the same. Labels are case-sensitive: Loop and loop are two labels.</source>
        <translation>助记符、寄存器名、十六进制数字以及数中的字母 h、d、b 和 x 可以大写也可以小写：LOAD、load 和 Load 相同。标号区分大小写：Loop 和 loop 是两个标号。</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>The editor shows the parts of a line in these formats:</source>
        <translation>编辑器以下列格式显示一行的各个部分：</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>R, S and T are registers, n a number, adr an address (0 to 255).</source>
        <translation>R、S 和 T 是寄存器，n 是数，adr 是地址（0 到 255）。</translation>
    </message>
    <message>
        <source>A program</source>
        <translation>一个程序</translation>
    </message>
    <message>
        <source>gives %1; it adds 1 to the byte at Value.</source>
        <translation>得到 %1；它把 Value 处的字节加 1。</translation>
    </message>
    <message>
        <source>Quorbel Assembler syntax</source>
        <translation>Quorbel 汇编语法</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（空格）</translation>
    </message>
    <message>
        <source>No help available</source>
        <translation>没有可用的帮助</translation>
    </message>
    <message>
        <source>Main memory</source>
        <translation>主存储器</translation>
    </message>
    <message>
        <source>The main memory holds the program and its data: 256 cells with the addresses 00 to FF, each holding a hexadecimal value 00 to FF.</source>
        <translation>主存储器存放程序及其数据：256 个单元，地址为 00 到 FF，每个单元存放一个 00 到 FF 的十六进制值。</translation>
    </message>
    <message>
        <source>To change a cell, double-click it, or select it and type the new value.</source>
        <translation>要修改一个单元，双击它，或选中它后输入新值。</translation>
    </message>
    <message>
        <source>Cells selected with the mouse can be copied, or cut (cleared), and pasted at a selected cell. Cut, Copy and Paste are in the Edit menu and in the popup menu of the memory (right mouse button).</source>
        <translation>用鼠标选中的单元可以复制或剪切（清除），并粘贴到选中的单元处。剪切、复制和粘贴位于“编辑”菜单和存储器的快捷菜单（鼠标右键）中。</translation>
    </message>
    <message>
        <source>General purpose registers</source>
        <translation>通用寄存器</translation>
    </message>
    <message>
        <source>The sixteen registers R0 to RF each hold a value 00 to FF. A register is changed like a memory cell: double-click it, or select it and type the new value.</source>
        <translation>十六个寄存器 R0 到 RF 各存放一个 00 到 FF 的值。寄存器的修改方法与存储单元相同：双击它，或选中它后输入新值。</translation>
    </message>
    <message>
        <source>A value written to register RF is shown in the output window as an ASCII character.</source>
        <translation>写入寄存器 RF 的值在输出窗口中显示为 ASCII 字符。</translation>
    </message>
    <message>
        <source>System registers</source>
        <translation>系统寄存器</translation>
    </message>
    <message>
        <source>the program counter: the address of the next instruction (00 to FF). It can be changed, to run the program from another address.</source>
        <translation>程序计数器：下一条指令的地址（00 到 FF）。可以修改它，使程序从另一个地址开始运行。</translation>
    </message>
    <message>
        <source>the instruction register: the last executed instruction. It cannot be changed.</source>
        <translation>指令寄存器：最后执行的指令。它不能修改。</translation>
    </message>
    <message>
        <source>Zero program counter (PC)</source>
        <translation>程序计数器（PC）清零</translation>
    </message>
    <message>
        <source>The =0 button sets PC to zero, so that the program starts again at address 00.</source>
        <translation>=0 按钮将 PC 清零，使程序重新从地址 00 开始。</translation>
    </message>
    <message>
        <source>Open file button</source>
        <translation>“打开”按钮</translation>
    </message>
    <message>
        <source>Opens a memory image (%1 file) into main memory, or an assembly file (%2 file) in the assembler editor.</source>
        <translation>把存储器映像（%1 文件）打开到主存储器中，或在汇编编辑器中打开汇编文件（%2 文件）。</translation>
    </message>
    <message>
        <source>Save file button</source>
        <translation>“保存”按钮</translation>
    </message>
    <message>
        <source>Saves the main memory as a memory image in a %1 file.</source>
        <translation>把主存储器作为存储器映像保存到 %1 文件中。</translation>
    </message>
    <message>
        <source>Run program button</source>
        <translation>“运行”按钮</translation>
    </message>
    <message>
        <source>Runs the program from the address in PC until Break is pressed, a halt instruction is executed or an invalid instruction is met.</source>
        <translation>从 PC 中的地址开始运行程序，直到按下“中断”、执行 halt 指令或遇到无效指令为止。</translation>
    </message>
    <message>
        <source>Step program button</source>
        <translation>“单步”按钮</translation>
    </message>
    <message>
        <source>Executes the instruction at the address in PC and advances PC to the next instruction.</source>
        <translation>执行 PC 中地址处的指令，并使 PC 前进到下一条指令。</translation>
    </message>
    <message>
        <source>Break when running button</source>
        <translation>“中断”按钮（运行时）</translation>
    </message>
    <message>
        <source>Stops the running program. PC keeps the address of the next instruction, so Run or Step goes on from there.</source>
        <translation>停止正在运行的程序。PC 保留下一条指令的地址，因此“运行”或“单步”从那里继续。</translation>
    </message>
    <message>
        <source>Clear Memory/Registers button</source>
        <translation>“清除存储器/寄存器”按钮</translation>
    </message>
    <message>
        <source>Opens the dialog in which the main memory, the registers and/or PC are cleared.</source>
        <translation>打开对话框，在其中清除主存储器、寄存器和/或 PC。</translation>
    </message>
    <message>
        <source>Output window</source>
        <translation>输出窗口</translation>
    </message>
    <message>
        <source>Every value written to register RF appears here as an ASCII character. The printable codes:</source>
        <translation>写入寄存器 RF 的每个值都在这里显示为 ASCII 字符。可打印的代码：</translation>
    </message>
    <message>
        <source>View assembly listing button</source>
        <translation>“查看汇编列表”按钮</translation>
    </message>
    <message>
        <source>Writes the memory as assembly instructions to the listing file and shows the assembly listing in the system&apos;s text editor. Comments can be written in the listing after a semicolon (%1).</source>
        <translation>把存储器内容以汇编指令形式写入列表文件，并在系统的文本编辑器中显示汇编列表。列表中可以在分号（%1）之后写注释。</translation>
    </message>
    <message>
        <source>Disasseble window</source>
        <translation>反汇编窗口</translation>
    </message>
    <message>
        <source>The main memory shown as instructions, one line for every two bytes. An example line:</source>
        <translation>以指令形式显示的主存储器，每两个字节一行。示例行：</translation>
    </message>
    <message>
        <source>the address of the instruction</source>
        <translation>指令的地址</translation>
    </message>
    <message>
        <source>the two bytes of the instruction</source>
        <translation>指令的两个字节</translation>
    </message>
    <message>
        <source>the mnemonic and the operands</source>
        <translation>助记符和操作数</translation>
    </message>
    <message>
        <source>the comment area</source>
        <translation>注释区</translation>
    </message>
    <message>
        <source>the immediate value in hexadecimal and as a signed decimal number</source>
        <translation>立即数的十六进制值及其有符号十进制值</translation>
    </message>
    <message>
        <source>Double-click a line to set PC to that instruction. Right-click a line to open the instruction dialog, in which the instruction is put together with four combo boxes.</source>
        <translation>双击一行可把 PC 设为该指令。右击一行打开指令对话框，在其中用四个组合框拼出指令。</translation>
    </message>
    <message>
        <source>Memory address</source>
        <translation>存储器地址</translation>
    </message>
    <message>
        <source>General purpose register name</source>
        <translation>通用寄存器名</translation>
    </message>
    <message>
        <source>System register name</source>
        <translation>系统寄存器名</translation>
    </message>
    <message>
        <source>= Program Counter</source>
        <translation>= 程序计数器（Program Counter）</translation>
    </message>
    <message>
        <source>= Instruction Register</source>
        <translation>= 指令寄存器（Instruction Register）</translation>
    </message>
    <message>
        <source>Status bar (simulator)</source>
        <translation>状态栏（模拟器）</translation>
    </message>
    <message>
        <source>the address of the selected memory cell, or the selected range</source>
        <translation>所选存储单元的地址，或所选的范围</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the memory changed since it was last loaded or saved</source>
        <translation>“已修改”表示存储器自上次装入或保存以来发生了变化</translation>
    </message>
    <message>
        <source>the execution status: Ready, Running..., Halted or Invalid instruction</source>
        <translation>执行状态：就绪、运行中...、已停机或无效指令</translation>
    </message>
    <message>
        <source>Start up Assembler Editor</source>
        <translation>启动汇编编辑器</translation>
    </message>
    <message>
        <source>The Asm button opens an assembler editor, in which programs are written in assembly language and assembled into main memory.</source>
        <translation>Asm 按钮打开汇编编辑器，在其中用汇编语言编写程序并汇编到主存储器中。</translation>
    </message>
    <message>
        <source>Quorbel - Main Window</source>
        <translation>Quorbel - 主窗口</translation>
    </message>
    <message>
        <source>The main window of the simulator: the main memory, the registers, the disassembly and output windows and the buttons that run the program.</source>
        <translation>模拟器的主窗口：主存储器、寄存器、反汇编窗口和输出窗口，以及运行程序的按钮。</translation>
    </message>
    <message>
        <source>General topics are in the Help menu: Instructions and Assembler Syntax. For help about a control, click the &quot;What&apos;s this?&quot; button at the top right, then the control.</source>
        <translation>一般主题在帮助菜单中：指令和汇编语法。要获得某个控件的帮助，请单击右上角的“这是什么？”按钮，然后单击该控件。</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>视图菜单</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom&lt;/b&gt; draws every window larger, for a projector or a screen with small pixels: 100, 125, 150, 175, 200 or 250 %. Texts, grids, lists and button images are drawn at the new size, and the windows keep their proportions. The zoom is remembered and applies at the next start of the program. A screen the system already scales is scaled on top of that.</source>
        <translation>&lt;b&gt;缩放&lt;/b&gt;把每个窗口放大显示，适用于投影仪或像素很小的屏幕：100、125、150、175、200 或 250 %。文字、网格、列表和按钮图像都按新尺寸绘制，窗口保持原有比例。缩放设置会被记住，在程序下次启动时生效。系统已经缩放的屏幕会在此基础上再缩放。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Theme&lt;/b&gt; sets the colours of every window: Light (the usual colours), Dark (light text on dark backgrounds), or System (dark when the desktop uses dark colours). The theme applies at once and is remembered.</source>
        <translation>&lt;b&gt;主题&lt;/b&gt;设置所有窗口的颜色：浅色（通常的颜色）、深色（深色背景上的浅色文字）或跟随系统（桌面使用深色时为深色）。主题立即生效并会被记住。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Screen readers&lt;/b&gt; read the grids as tables: each cell is read with its address (or register name) and its value, the current cell as it moves and a cell as it is changed. The disassembly list is read as a list whose current line follows PC, the output window as text.</source>
        <translation>&lt;b&gt;屏幕阅读器&lt;/b&gt;把网格当作表格朗读：每个单元读出其地址（或寄存器名）和值，当前单元移动时读出，单元被修改时也读出。反汇编列表作为列表朗读，其当前行跟随 PC；输出窗口作为文本朗读。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt; sets the language of the windows, menus, messages and help: the system&apos;s own (System default), or English, German, French, Spanish, Brazilian Portuguese or Simplified Chinese, each named in its own language. The choice is remembered and applies at the next start of the program. The assembler&apos;s mnemonics and messages stay English.</source>
        <translation>&lt;b&gt;语言&lt;/b&gt;设置窗口、菜单、消息和帮助的语言：系统语言（系统默认），或英语、德语、法语、西班牙语、巴西葡萄牙语、简体中文，每种语言都以其自身的名称列出。所作选择会被记住，在程序下次启动时生效。汇编器的助记符和消息保持英文。</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>检查程序</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Check Program...&lt;/b&gt; checks the program in memory against an assignment&apos;s check file (a .toml file from your teacher) before you hand it in. In the assembler editor, &lt;b&gt;File &amp;gt; Assemble and Check&lt;/b&gt; (Ctrl+Shift+F9) assembles the source into memory first. The check runs every case on a copy of the program: memory, registers and output in the window stay as they are. The check file chosen last is offered again.</source>
        <translation>&lt;b&gt;文件 &amp;gt; 检查程序...&lt;/b&gt;在提交之前，用作业的检查文件（老师提供的 .toml 文件）检查存储器中的程序。在汇编编辑器中，&lt;b&gt;文件 &amp;gt; 汇编并检查&lt;/b&gt;（Ctrl+Shift+F9）先把源程序汇编到存储器中。检查在程序的副本上运行每个用例：窗口中的存储器、寄存器和输出保持不变。上次选择的检查文件会再次提供。</translation>
    </message>
    <message>
        <source>The report lists each case with pass or FAIL and its points. Choose a case to see what it expected beside what your program did; the rows that differ are marked. &lt;b&gt;Load Set-up into Simulator&lt;/b&gt; puts that case&apos;s program, registers and PC into the main window, so you can step through it and find the fault.</source>
        <translation>报告列出每个用例的“通过”或“失败”及其分数。选择一个用例，可以看到期望值与程序实际结果的对照；不同的行会被标出。&lt;b&gt;将初始设置装入模拟器&lt;/b&gt;把该用例的程序、寄存器和 PC 放入主窗口，以便单步执行并找出错误。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Endless loops.&lt;/b&gt; The Quorbel is deterministic: when its whole state (memory, registers and PC) comes back, the program repeats it forever and never halts. A check names such a case &quot;endless loop: the state at step N repeats every L steps&quot;, also when the loop keeps writing to RF. When a Run in the main window enters an endless loop, the status bar says so and offers to break the run.</source>
        <translation>&lt;b&gt;死循环。&lt;/b&gt;Quorbel 是确定性的：当它的整个状态（存储器、寄存器和 PC）再次出现时，程序会永远重复下去，不会停机。检查会把这种用例报告为“endless loop: the state at step N repeats every L steps”，即使循环仍在写 RF。主窗口中的运行进入死循环时，状态栏会提示并提供中断运行的选项。</translation>
    </message>
    <message>
        <source>- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -</source>
        <translation>- - - - - - - - （以下是 Vantle.info 的内容） - - - - - - - -</translation>
    </message>
    <message>
        <source>Step Back (Shift+F8)</source>
        <translation>单步后退（Shift+F8）</translation>
    </message>
    <message>
        <source>Run &amp;gt; Step Back undoes the last executed instruction exactly: memory, registers, PC, IR, the disassembly list and the output window show again what they showed before it. Repeat it to go further back.</source>
        <translation>运行 &amp;gt; 单步后退精确地撤销最后执行的指令：存储器、寄存器、PC、IR、反汇编列表和输出窗口重新显示该指令执行之前的内容。重复执行可以继续后退。</translation>
    </message>
    <message>
        <source>Every instruction that Run or Step executes is remembered, at least the last million; the oldest are forgotten first. Typing in a cell, Open, Clear, assembling or the instruction dialog start a new history. With no history the command is not available.</source>
        <translation>“运行”或“单步”执行的每条指令都会被记录，至少保留最近一百万条；最旧的先被丢弃。在单元中输入、打开、清除、汇编或使用指令对话框都会开始新的历史记录。没有历史记录时该命令不可用。</translation>
    </message>
    <message>
        <source>Run Back</source>
        <translation>后退运行</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run Back undoes instructions until the one at a breakpoint is undone, or to the start of the history. The window then shows the state before that instruction ran.</source>
        <translation>运行 &amp;gt; 后退运行不断撤销指令，直到撤销了断点处的那条指令，或到达历史记录的开头。窗口随后显示该指令执行之前的状态。</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F5)</source>
        <translation>切换断点（F5）</translation>
    </message>
    <message>
        <source>A breakpoint stops Run before the instruction at its address is executed; the status bar then says &quot;Breakpoint at&quot; and the address. Run or Step continue from there.</source>
        <translation>断点使“运行”在执行其地址处的指令之前停止；状态栏随后显示“断点位于”及该地址。“运行”或“单步”从那里继续。</translation>
    </message>
    <message>
        <source>Run &amp;gt; Toggle Breakpoint sets or removes the breakpoint on the current cell of the main memory when the memory has the focus, otherwise on the selected line of the disassembly list. A breakpoint is shown as a red frame in the memory and a red dot at the end of its disassembly line. A breakpoint on an address the program never reaches does nothing.</source>
        <translation>运行 &amp;gt; 切换断点：当存储器拥有焦点时，在主存储器的当前单元上设置或取消断点，否则在反汇编列表的所选行上设置或取消。断点在存储器中显示为红框，在其反汇编行末显示为红点。设在程序永远到达不了的地址上的断点不起作用。</translation>
    </message>
    <message>
        <source>Clear All Breakpoints (Ctrl+Shift+F5)</source>
        <translation>清除所有断点（Ctrl+Shift+F5）</translation>
    </message>
    <message>
        <source>Removes every breakpoint, also those set on source lines in the assembler editor.</source>
        <translation>删除所有断点，包括在汇编编辑器中设在源程序行上的断点。</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>运行速度</translation>
    </message>
    <message>
        <source>Run &amp;gt; Speed chooses how fast Run executes: at full speed, or 1, 2, 5, 10, 50, 100 or 1000 instructions per second. At a slow speed the window shows every instruction: the line of PC in the disassembly list and in the assembler editor, and in the debug bar what the instruction did. Break and Step work at every speed. The speed is remembered.</source>
        <translation>运行 &amp;gt; 速度选择“运行”执行的快慢：全速，或每秒 1、2、5、10、50、100 或 1000 条指令。低速时窗口显示每条指令：PC 在反汇编列表和汇编编辑器中所在的行，以及调试栏中该指令所做的事。“中断”和“单步”在任何速度下都可用。速度设置会被记住。</translation>
    </message>
    <message>
        <source>Debug bar</source>
        <translation>调试栏</translation>
    </message>
    <message>
        <source>Run &amp;gt; Debug Bar shows a line under the window that tells in plain words what the last instruction did, with its values: for example &quot;R1 := memory[05] = 48&quot; or &quot;jump to 0E&quot;. It is filled by Step, by Run at a slow speed and by Step Back.</source>
        <translation>运行 &amp;gt; 调试栏在窗口下方显示一行，用简单的话说明最后一条指令做了什么及其数值：例如“R1 := memory[05] = 48”或“jump to 0E”。它由“单步”、低速“运行”和“单步后退”填写。</translation>
    </message>
    <message>
        <source>Line numbers and breakpoints</source>
        <translation>行号和断点</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Line Numbers and Breakpoints shows a gutter at the left of the text. A click in the gutter, or Edit &amp;gt; Toggle Breakpoint (F5) on the line of the caret, sets or removes a breakpoint on that line; it moves with its line as the text is edited.</source>
        <translation>编辑 &amp;gt; 行号和断点在文本左侧显示一个边栏。单击边栏，或在光标所在行使用 编辑 &amp;gt; 切换断点（F5），可在该行设置或取消断点；编辑文本时断点随其所在行移动。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keyboard.&lt;/b&gt; Tab and Shift+Tab move between the controls of a window: memory, registers, PC, the disassembly list, the output window and the buttons. In a grid the arrow keys move the current cell; typing hexadecimal digits changes it, Enter commits, Escape cancels. In the disassembly list Enter sets PC to the current line and the context-menu key (or Shift+F10) opens the instruction dialog. Alt with the underlined letter opens a menu or presses a button; F1 shows the help of the control with the focus.</source>
        <translation>&lt;b&gt;键盘。&lt;/b&gt;Tab 和 Shift+Tab 在窗口的各个控件之间切换：存储器、寄存器、PC、反汇编列表、输出窗口和按钮。在网格中，方向键移动当前单元；输入十六进制数字修改它，Enter 确认，Esc 取消。在反汇编列表中，Enter 把 PC 设为当前行，快捷菜单键（或 Shift+F10）打开指令对话框。Alt 加带下划线的字母打开菜单或按下按钮；F1 显示拥有焦点的控件的帮助。</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Quorbel Trainer authors</source>
        <translation>版权所有 (C) 2026 Quorbel Trainer 作者</translation>
    </message>
    <message>
        <source>Licence: MIT License. The program may be used, copied, changed and passed on freely, together with this copyright notice and the licence; it comes without any warranty.</source>
        <translation>许可证：MIT 许可证。本程序可以自由使用、复制、修改和再分发，但须附带本版权声明和许可证；本程序不提供任何担保。</translation>
    </message>
    <message>
        <source>The licences of the parts it uses (Qt, toml++, RE2) are listed in the file copyright among the program&apos;s documentation.</source>
        <translation>所用组件（Qt、toml++、RE2）的许可证列在程序文档中的 copyright 文件里。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; opens the Run menu, as Alt with its letter opens every menu; R there (or Alt+R again) runs the program, so Alt+R twice does what the Run button&apos;s Alt+R does. Each command of a menu has a letter of its own. Escape closes the help window.</source>
        <translation>&lt;b&gt;Alt+R&lt;/b&gt; 打开“运行”菜单，就像 Alt 加字母打开每个菜单一样；在菜单中按 R（或再按一次 Alt+R）运行程序，因此按两次 Alt+R 与“运行”按钮的 Alt+R 作用相同。菜单中的每个命令都有自己的字母。Esc 关闭帮助窗口。</translation>
    </message>
    <message>
        <source>After Step, Step Back and when a run stops, a screen reader is told the status bar&apos;s text and the debug bar&apos;s line, and the focus stays where it is. After a dialog, and when the window comes back to the front, the focus is where it was before.</source>
        <translation>单步、单步后退之后以及运行停止时，屏幕阅读器会读出状态栏的文字和调试栏的那一行，焦点保持不动。对话框关闭后以及窗口回到前台时，焦点回到原来的位置。</translation>
    </message>
    <message>
        <source>Run to Cursor (F4)</source>
        <translation>运行到光标处 (F4)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run to Cursor runs the program until PC reaches the selected line of the disassembly list, or the current cell of the main memory when the memory has the focus, and stops before that instruction is executed; the status bar then says &quot;Cursor at&quot; and the address. A breakpoint on the way stops the run first, and the address is forgotten at any stop. When PC is already there, the program runs until it comes back.</source>
        <translation>运行 &amp;gt; 运行到光标处会运行程序，直到 PC 到达反汇编列表中选中的行（当主存储器拥有焦点时为其当前单元），并在执行该指令之前停止；状态栏随后显示 &quot;Cursor at&quot; 和地址。途中的断点会先停止运行，任何停止都会忘记该地址。如果 PC 已在那里，程序会一直运行到再次回到那里。</translation>
    </message>
    <message>
        <source>In the assembler editor, Edit &amp;gt; Run to Cursor (F4) runs to the code of the caret&apos;s line, once the text is assembled into memory.</source>
        <translation>在汇编编辑器中，编辑 &amp;gt; 运行到光标处 (F4) 会运行到插入符所在行的代码，前提是文本已汇编到存储器中。</translation>
    </message>
    <message>
        <source>Watchpoints</source>
        <translation>监视点</translation>
    </message>
    <message>
        <source>A watchpoint stops Run after the instruction that writes its cell, a memory cell or a register; the status bar then says what was written, for example &quot;Watchpoint: [80] 00-&gt;41&quot; or &quot;Watchpoint: R2 00-&gt;41&quot;. Run and Step continue from there. Writes by typing, Open, Clear or the assembler do not stop anything.</source>
        <translation>监视点会在写入其单元（存储单元或寄存器）的指令之后停止运行；状态栏随后显示写入的内容，例如 &quot;Watchpoint: [80] 00-&gt;41&quot; 或 &quot;Watchpoint: R2 00-&gt;41&quot;。运行和单步从那里继续。键入、打开、清除或汇编器的写入不会停止任何运行。</translation>
    </message>
    <message>
        <source>Run &amp;gt; Watchpoint, or the Watchpoint submenu of the memory&apos;s or the registers&apos; popup menu, sets one on the current cell (in the popup menu: on the cell it was opened on): Break on Write (Shift+F5) stops at every write, Break on Change (Ctrl+F5) only when the value changes, Break on a Value (Shift+F6) only when the value you give is written. The same command again removes it; Clear All Watchpoints removes every one. A cell has one watchpoint at most, shown as a blue corner of the cell.</source>
        <translation>运行 &amp;gt; 监视点，或存储器、寄存器弹出菜单中的“监视点”子菜单，会在当前单元上设置一个监视点（在弹出菜单中：在打开菜单时所在的单元上）：写入时中断 (Shift+F5) 在每次写入时停止，改变时中断 (Ctrl+F5) 仅在值改变时停止，等于某值时中断 (Shift+F6) 仅在写入您给定的值时停止。再次执行同一命令会将其删除；清除所有监视点会删除全部监视点。每个单元最多有一个监视点，显示为单元的蓝色角标。</translation>
    </message>
    <message>
        <source>Value inspector</source>
        <translation>数值查看器</translation>
    </message>
    <message>
        <source>Hold the mouse over a memory cell, a register or PC, or press Ctrl+I in a grid, and a tip shows the value read every way: hexadecimal, unsigned (0 to 255), signed (-128 to 127, as jmpLE compares), binary, the 8-bit float as addf reads it (sign, exponent and mantissa: mantissa &amp;times; 2^exponent) and the character the output window shows for it.</source>
        <translation>将鼠标停留在存储单元、寄存器或 PC 上，或在网格中按 Ctrl+I，提示会以各种方式显示该值：十六进制、无符号（0 到 255）、有符号（-128 到 127，与 jmpLE 的比较方式相同）、二进制、addf 所读取的 8 位浮点数（符号、指数和尾数：尾数 &amp;times; 2^指数）以及输出窗口为其显示的字符。</translation>
    </message>
    <message>
        <source>The debug bar reads the cells the last instruction wrote the same way, in one line after the narration; its tip shows them in full.</source>
        <translation>调试栏以同样的方式读取上一条指令写入的单元，显示在叙述之后的一行中；其提示会完整显示它们。</translation>
    </message>
    <message>
        <source>Instruction counter</source>
        <translation>指令计数器</translation>
    </message>
    <message>
        <source>At the right of the debug bar: how many instructions the current run has executed. Run and Run to Cursor start it at 0; Step adds one, Step Back takes one away.</source>
        <translation>位于调试栏右侧：当前运行已执行的指令数。运行和运行到光标处从 0 开始；单步加一，单步后退减一。</translation>
    </message>
    <message>
        <source>When a run stops it tells the run&apos;s last instruction; after a file is opened, a program is assembled, a cell is typed or Clear it is empty. When a Run is in an endless loop, the bar says so in full and offers Break the run; the run goes on until you break it.</source>
        <translation>运行停止时，它显示该运行的最后一条指令；打开文件、汇编程序、输入单元格或清除之后，它为空。运行陷入无限循环时，调试栏会完整说明并提供“中断运行”；运行会继续，直到您中断它。</translation>
    </message>
    <message>
        <source>After the text is assembled into memory, its breakpoints are set on the addresses of their lines, and the line whose code is at PC is highlighted while you step, at a slow run speed and when a run stops. Editing the text or changing the memory elsewhere ends the highlighting. Meanwhile a breakpoint set in the disassembly list or the memory grid shows on its line too.</source>
        <translation>文本汇编到存储器后，其断点被设到各自所在行的地址上；单步执行、低速运行以及运行停止时，代码位于 PC 处的那一行会高亮显示。编辑文本或在别处修改存储器会结束高亮。在此期间，在反汇编列表或内存网格中设置的断点也会显示在其所在行上。</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file is larger than %2 MB.</source>
        <translation>无法打开文件“%1”。文件大于 %2 MB。</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. A line of the file is longer than %2 KB.</source>
        <translation>无法打开文件“%1”。文件中有一行大于 %2 KB。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder.</source>
        <translation>无法打开文件“%1”：它是一个文件夹。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>无法打开文件“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Failed to write the settings</source>
        <translation>无法写入设置</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>See information under the Info-button</source>
        <translation>参见“信息”按钮下的说明</translation>
    </message>
    <message>
        <source>e-mail me</source>
        <translation>给我发邮件</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>信息(&amp;I)</translation>
    </message>
    <message>
        <source>Error opening Mail program.
</source>
        <translation>打开邮件程序时出错。
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
</context>
<context>
    <name>TAssembleDialog</name>
    <message>
        <source>Asseble Instruction</source>
        <translation>汇编指令</translation>
    </message>
    <message>
        <source>Choose Instruction</source>
        <translation>选择指令</translation>
    </message>
    <message>
        <source>operand</source>
        <translation>操作数</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>direct load</source>
        <translation>直接装入</translation>
    </message>
    <message>
        <source>immediate load</source>
        <translation>立即数装入</translation>
    </message>
    <message>
        <source>direct store</source>
        <translation>直接存储</translation>
    </message>
    <message>
        <source>indirect load</source>
        <translation>间接装入</translation>
    </message>
    <message>
        <source>indirect store</source>
        <translation>间接存储</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
</context>
<context>
    <name>TAssemblerEditor</name>
    <message>
        <source>Quorbel Assembler</source>
        <translation>Quorbel 汇编器</translation>
    </message>
    <message>
        <source>assemble</source>
        <translation>汇编</translation>
    </message>
    <message>
        <source>Assemble source file</source>
        <translation>汇编源文件</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Use Syntaxhighlight</source>
        <translation>使用语法高亮</translation>
    </message>
    <message>
        <source>&amp;Assemble!</source>
        <translation>汇编！(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;rrors</source>
        <translation>错误(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>指令(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Syntax</source>
        <translation>语法(&amp;S)</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>改写</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. Out of memory.</source>
        <translation>无法打开文件“%1”。存储器不足。</translation>
    </message>
    <message>
        <source>Save Assembly File</source>
        <translation>保存汇编文件</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>汇编文件 (*.asm)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you open another file?</source>
        <translation>汇编文件已修改。
打开其他文件之前要保存吗？</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>保存？</translation>
    </message>
    <message>
        <source>Open Assembly File</source>
        <translation>打开汇编文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you exit?</source>
        <translation>汇编文件已修改。
退出之前要保存吗？</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you overwrite the memory?</source>
        <translation>存储器已修改。
覆盖存储器之前要保存吗？</translation>
    </message>
    <message>
        <source>Assemble and Chec&amp;k...</source>
        <translation>汇编并检查(&amp;K)...</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>切换断点(&amp;B)</translation>
    </message>
    <message>
        <source>Line &amp;Numbers and Breakpoints</source>
        <translation>行号和断点(&amp;N)</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest is %2</source>
        <translation>%1 不是本机器的指令；最接近的是 %2</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest are %2</source>
        <translation>%1 不是本机器的指令；最接近的是 %2</translation>
    </message>
    <message>
        <source>&amp;Run to Cursor</source>
        <translation>运行到光标处(&amp;R)</translation>
    </message>
    <message>
        <source>Run until PC reaches the code of the caret&apos;s line</source>
        <translation>运行直到 PC 到达插入符所在行的代码</translation>
    </message>
    <message>
        <source>No code in memory comes from this line</source>
        <translation>存储器中没有来自此行的代码</translation>
    </message>
    <message>
        <source>Assemble the text first: memory holds no code of it</source>
        <translation>请先汇编文本：存储器中没有它的代码</translation>
    </message>
</context>
<context>
    <name>TCheckWindow</name>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>stores</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Choose Check File</source>
        <translation>选择检查文件</translation>
    </message>
    <message>
        <source>Check Files (*.toml)</source>
        <translation>检查文件 (*.toml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>检查程序</translation>
    </message>
    <message>
        <source>current program</source>
        <translation>当前程序</translation>
    </message>
    <message>
        <source>Check Program - %1</source>
        <translation>检查程序 - %1</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 of %4 cases passed</source>
        <translation>%1：%2 分，%4 个用例中通过 %3 个</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>用例</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>期望值</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>实际值</translation>
    </message>
    <message>
        <source>&amp;Load Set-up into Simulator</source>
        <translation>将初始设置装入模拟器(&amp;L)</translation>
    </message>
    <message>
        <source>Puts this case&apos;s program, registers and PC into the simulator to step through it</source>
        <translation>把此用例的程序、寄存器和 PC 放入模拟器，以便单步执行</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>运行：%1</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>Click a control to read its help</source>
        <translation>单击一个控件以阅读其帮助</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stops the check; the cases checked so far stay in the report</source>
        <translation>停止检查；已检查的用例保留在报告中</translation>
    </message>
    <message>
        <source>%1: checking case %2 of %3...</source>
        <translation>%1：正在检查第 %2 个用例（共 %3 个）...</translation>
    </message>
    <message>
        <source>(cancelled after %1 of %2 cases)</source>
        <translation>（在 %2 个用例中的 %1 个之后取消）</translation>
    </message>
</context>
<context>
    <name>TClearDialog</name>
    <message>
        <source>Clear What?</source>
        <translation>清除哪些？</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>主存储器</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>程序计数器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>THexGrid</name>
    <message>
        <source>breakpoint</source>
        <translation>断点</translation>
    </message>
    <message>
        <source>watchpoint</source>
        <translation>监视点</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>系统默认(&amp;S)</translation>
    </message>
    <message>
        <source>%1 applies at the next start</source>
        <translation>%1 将在下次启动时生效</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>Cannot open &quot;%1&quot;: Quorbel opens memory images (*.prg) and assembler sources (*.asm).</source>
        <translation>无法打开“%1”：Quorbel 只能打开存储器映像 (*.prg) 和汇编源文件 (*.asm)。</translation>
    </message>
    <message>
        <source>Breakpoint at %1</source>
        <translation>断点位于 %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>主存储器</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>&quot;What&apos;s this?&quot; help</source>
        <translation>“这是什么？”帮助</translation>
    </message>
    <message>
        <source>General Purpose Registers</source>
        <translation>通用寄存器</translation>
    </message>
    <message>
        <source>System Registers</source>
        <translation>系统寄存器</translation>
    </message>
    <message>
        <source>Zero PC</source>
        <translation>PC 清零</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open a file from disk</source>
        <translation>从磁盘打开文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save file to disk</source>
        <translation>将文件保存到磁盘</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>Run program</source>
        <translation>运行程序</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>单步(&amp;T)</translation>
    </message>
    <message>
        <source>Execute one instruction</source>
        <translation>执行一条指令</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Pause execution</source>
        <translation>暂停执行</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>清除...</translation>
    </message>
    <message>
        <source>Reset memory or registers</source>
        <translation>复位存储器或寄存器</translation>
    </message>
    <message>
        <source>Disassembler window</source>
        <translation>反汇编窗口</translation>
    </message>
    <message>
        <source>Output Window</source>
        <translation>输出窗口</translation>
    </message>
    <message>
        <source>Asm</source>
        <translation>Asm</translation>
    </message>
    <message>
        <source>Assembler editor</source>
        <translation>汇编编辑器</translation>
    </message>
    <message>
        <source>Disasm</source>
        <translation>Disasm</translation>
    </message>
    <message>
        <source>View disassembled instructions</source>
        <translation>查看反汇编的指令</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open file with data for main memory</source>
        <translation>打开含有主存储器数据的文件</translation>
    </message>
    <message>
        <source>Save main memory to file</source>
        <translation>将主存储器保存到文件</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save with different filename</source>
        <translation>以其他文件名保存</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit Quorbel</source>
        <translation>退出 Quorbel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Run program in main memory</source>
        <translation>运行主存储器中的程序</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>单步(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Reset program counter</source>
        <translation>复位程序计数器</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>指令(&amp;I)</translation>
    </message>
    <message>
        <source>Help about the instructions of the Quorbel</source>
        <translation>关于 Quorbel 指令的帮助</translation>
    </message>
    <message>
        <source>Assembler &amp;Syntax</source>
        <translation>汇编语法(&amp;S)</translation>
    </message>
    <message>
        <source>Help about the syntax of the Quorbel Assembler</source>
        <translation>关于 Quorbel 汇编器语法的帮助</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>示例(&amp;E)</translation>
    </message>
    <message>
        <source>Submenu with assembler examples</source>
        <translation>汇编示例子菜单</translation>
    </message>
    <message>
        <source>Hello &amp;World</source>
        <translation>你好，世界(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Output test</source>
        <translation>输出测试(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Web help</source>
        <translation>网络帮助(&amp;W)</translation>
    </message>
    <message>
        <source>General help about the Quorbel</source>
        <translation>关于 Quorbel 的一般帮助</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Display the About box</source>
        <translation>显示“关于”对话框</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>运行中...</translation>
    </message>
    <message>
        <source>Halted</source>
        <translation>已停机</translation>
    </message>
    <message>
        <source>Invalid instruction</source>
        <translation>无效指令</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you open another file?</source>
        <translation>存储器已修改。
打开其他文件之前要保存吗？</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>保存？</translation>
    </message>
    <message>
        <source>Open Program File</source>
        <translation>打开程序文件</translation>
    </message>
    <message>
        <source>Program Files (*.prg)</source>
        <translation>程序文件 (*.prg)</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>汇编文件 (*.asm)</translation>
    </message>
    <message>
        <source>Save Program File</source>
        <translation>保存程序文件</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you exit?</source>
        <translation>存储器已修改。
退出之前要保存吗？</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Selected: %1-%2</source>
        <translation>已选择：%1-%2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message>
        <source>Nothing on the clipboard to paste.</source>
        <translation>剪贴板上没有可粘贴的内容。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No destination selected.
Select one cell to mark the start of the destination.</source>
        <translation>未选择目标。
请选择一个单元作为目标的起始位置。</translation>
    </message>
    <message>
        <source>&amp;Check Program...</source>
        <translation>检查程序(&amp;C)...</translation>
    </message>
    <message>
        <source>Check the program against an assignment&apos;s check file</source>
        <translation>用作业的检查文件检查程序</translation>
    </message>
    <message>
        <source>the start of the string</source>
        <translation>字符串的起始地址</translation>
    </message>
    <message>
        <source>increase step</source>
        <translation>增量步长</translation>
    </message>
    <message>
        <source>string-terminator</source>
        <translation>字符串结束符</translation>
    </message>
    <message>
        <source>get character and print it on screen</source>
        <translation>取字符并显示在屏幕上</translation>
    </message>
    <message>
        <source>increase address</source>
        <translation>地址加一</translation>
    </message>
    <message>
        <source>when string-terminator, then ready</source>
        <translation>遇到结束符则结束</translation>
    </message>
    <message>
        <source>next character</source>
        <translation>下一个字符</translation>
    </message>
    <message>
        <source>initialize to 0</source>
        <translation>初始化为 0</translation>
    </message>
    <message>
        <source>increase (is written to RF(=screen))</source>
        <translation>加一（写入 RF（=屏幕））</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>The listing was written to &quot;%1&quot;.
No program is set up to show text files.</source>
        <translation>列表已写入“%1”。
没有设置用于显示文本文件的程序。</translation>
    </message>
    <message>
        <source>Disassembly</source>
        <translation>反汇编</translation>
    </message>
    <message>
        <source>&amp;Full Speed</source>
        <translation>全速(&amp;F)</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>单步后退(&amp;B)</translation>
    </message>
    <message>
        <source>Undo the last executed instruction</source>
        <translation>撤销最后执行的指令</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>后退运行(&amp;K)</translation>
    </message>
    <message>
        <source>Undo instructions back to the previous breakpoint</source>
        <translation>撤销指令，直到上一个断点</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>切换断点(&amp;T)</translation>
    </message>
    <message>
        <source>Set or remove a breakpoint on the selected address</source>
        <translation>在所选地址设置或取消断点</translation>
    </message>
    <message>
        <source>Clear &amp;All Breakpoints</source>
        <translation>清除所有断点(&amp;A)</translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation>删除所有断点</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>速度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Debug Bar</source>
        <translation>调试栏(&amp;G)</translation>
    </message>
    <message>
        <source>Show what each instruction does</source>
        <translation>显示每条指令的作用</translation>
    </message>
    <message>
        <source>Debug Bar</source>
        <translation>调试栏</translation>
    </message>
    <message>
        <source>Stepped back to %1</source>
        <translation>已后退到 %1</translation>
    </message>
    <message>
        <source>No breakpoint at %1</source>
        <translation>%1 处没有断点</translation>
    </message>
    <message>
        <source>All breakpoints cleared</source>
        <translation>已清除所有断点</translation>
    </message>
    <message>
        <source>1 instruction per second</source>
        <translation>每秒 1 条指令</translation>
    </message>
    <message>
        <source>%1 instructions per second</source>
        <translation>每秒 %1 条指令</translation>
    </message>
    <message>
        <source>Stepped back 1 instruction to %1</source>
        <translation>已后退 1 条指令到 %1</translation>
    </message>
    <message>
        <source>Stepped back %1 instructions to %2</source>
        <translation>已后退 %1 条指令到 %2</translation>
    </message>
    <message>
        <source>%1
Do you want to save the program under another name?</source>
        <translation>%1
要以其他名称保存程序吗？</translation>
    </message>
    <message>
        <source>Break the run</source>
        <translation>中断运行</translation>
    </message>
    <message>
        <source>. The program will never halt.</source>
        <translation>。程序永远不会停止。</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>运行到光标处(&amp;U)</translation>
    </message>
    <message>
        <source>Run until PC reaches the selected address</source>
        <translation>运行直到 PC 到达选中的地址</translation>
    </message>
    <message>
        <source>&amp;Watchpoint</source>
        <translation>监视点(&amp;W)</translation>
    </message>
    <message>
        <source>Break on &amp;Write</source>
        <translation>写入时中断(&amp;W)</translation>
    </message>
    <message>
        <source>Break after the program writes the current cell (again: remove)</source>
        <translation>在程序写入当前单元后中断（再次执行：删除）</translation>
    </message>
    <message>
        <source>Break on &amp;Change</source>
        <translation>改变时中断(&amp;C)</translation>
    </message>
    <message>
        <source>Break after the program changes the current cell (again: remove)</source>
        <translation>在程序改变当前单元后中断（再次执行：删除）</translation>
    </message>
    <message>
        <source>Break on a &amp;Value...</source>
        <translation>等于某值时中断(&amp;V)...</translation>
    </message>
    <message>
        <source>Break after the program writes a chosen value to the current cell (again: remove)</source>
        <translation>在程序向当前单元写入选定的值后中断（再次执行：删除）</translation>
    </message>
    <message>
        <source>Clear &amp;All Watchpoints</source>
        <translation>清除所有监视点(&amp;A)</translation>
    </message>
    <message>
        <source>Remove every watchpoint</source>
        <translation>删除所有监视点</translation>
    </message>
    <message>
        <source>Instructions run: %1</source>
        <translation>已执行指令：%1</translation>
    </message>
    <message>
        <source>Running to %1...</source>
        <translation>正在运行到 %1...</translation>
    </message>
    <message>
        <source>Watchpoint on %1 removed</source>
        <translation>已删除 %1 上的监视点</translation>
    </message>
    <message>
        <source>Watchpoint</source>
        <translation>监视点</translation>
    </message>
    <message>
        <source>Break when the program writes this value to %1 (hexadecimal):</source>
        <translation>当程序向 %1 写入此值时中断（十六进制）：</translation>
    </message>
    <message>
        <source>Watchpoint on %1: every write</source>
        <translation>%1 上的监视点：每次写入</translation>
    </message>
    <message>
        <source>Watchpoint on %1: a change</source>
        <translation>%1 上的监视点：值改变</translation>
    </message>
    <message>
        <source>Watchpoint on %1: the value %2</source>
        <translation>%1 上的监视点：值 %2</translation>
    </message>
    <message>
        <source>All watchpoints cleared</source>
        <translation>已清除所有监视点</translation>
    </message>
    <message>
        <source>Watchpoint: %1 %2-&gt;%3</source>
        <translation>监视点：%1 %2-&gt;%3</translation>
    </message>
    <message>
        <source>Cursor at %1</source>
        <translation>光标处 %1</translation>
    </message>
</context>
<context>
    <name>TNarrationText</name>
    <message>
        <source> (&apos;%1&apos; written to the output)</source>
        <translation>（&apos;%1&apos; 已写入输出）</translation>
    </message>
    <message>
        <source> (character %1 written to the output)</source>
        <translation>（字符 %1 已写入输出）</translation>
    </message>
    <message>
        <source>halt</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>invalid instruction %1,%2</source>
        <translation>无效指令 %1,%2</translation>
    </message>
    <message>
        <source>invalid instruction</source>
        <translation>无效指令</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = %3</source>
        <translation>%1 := 存储器[%2] = %3</translation>
    </message>
    <message>
        <source>%1 := %2</source>
        <translation>%1 := %2</translation>
    </message>
    <message>
        <source>memory[%1] := %2 = %3</source>
        <translation>存储器[%1] := %2 = %3</translation>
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
        <translation>%1 := %2 + %3（浮点）= %4 + %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 or %3 = %4 or %5 = %6</source>
        <translation>%1 := %2 或 %3 = %4 或 %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 and %3 = %4 and %5 = %6</source>
        <translation>%1 := %2 与 %3 = %4 与 %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 xor %3 = %4 xor %5 = %6</source>
        <translation>%1 := %2 异或 %3 = %4 异或 %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 rotated right by %3 = %4</source>
        <translation>%1 := %2 循环右移 %3 位 = %4</translation>
    </message>
    <message>
        <source>jump to %1</source>
        <translation>跳转到 %1</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3, equal to R0)</source>
        <translation>跳转到 %1（%2 = %3，等于 R0）</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3, R0 = %4)</source>
        <translation>不跳转到 %1（%2 = %3，R0 = %4）</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = memory[%3] = %4</source>
        <translation>%1 := 存储器[%2] = 存储器[%3] = %4</translation>
    </message>
    <message>
        <source>memory[%1] = memory[%2] := %3 = %4</source>
        <translation>存储器[%1] = 存储器[%2] := %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3 &lt;= R0 = %4, signed)</source>
        <translation>跳转到 %1（%2 = %3 &lt;= R0 = %4，有符号）</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3 &gt; R0 = %4, signed)</source>
        <translation>不跳转到 %1（%2 = %3 &gt; R0 = %4，有符号）</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Additional Help Address:</source>
        <translation>附加帮助地址：</translation>
    </message>
    <message>
        <source>Select default help address</source>
        <translation>选择默认帮助地址</translation>
    </message>
    <message>
        <source>Temporary List File:</source>
        <translation>临时列表文件：</translation>
    </message>
    <message>
        <source>Select default temporary list file</source>
        <translation>选择默认临时列表文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TRunLoop</name>
    <message>
        <source>Endless loop: the state at step %1 repeats at every step</source>
        <translation>死循环：第 %1 步的状态每一步都重复</translation>
    </message>
    <message>
        <source>Endless loop: the state at step %1 repeats every %2 steps</source>
        <translation>死循环：第 %1 步的状态每 %2 步重复一次</translation>
    </message>
    <message>
        <source> (its output to RF grows without end)</source>
        <translation>（它向 RF 的输出无休止地增长）</translation>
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
        <translation>控制字符</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>无符号</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Float (addf)</source>
        <translation>浮点数 (addf)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>%1 = %2: %3, %4, %5, float %6, %7</source>
        <translation>%1 = %2：%3，%4，%5，浮点 %6，%7</translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>&amp;Dark</source>
        <translation>深色(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>跟随系统(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>浅色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>主题(&amp;T)</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>缩放 %1% 将在下次启动时生效</translation>
    </message>
    <message>
        <source>%1 % (too large for this screen)</source>
        <translation>%1 %（超出此屏幕）</translation>
    </message>
</context>
<context>
    <name>WebHelp</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>操作系统存储器或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>操作系统拒绝访问指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>存储器不足，无法完成该操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效（不是 Win32 .EXE 或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>发生共享冲突。</translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation>文件关联不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>无法完成 DDE 事务，因为请求超时。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>无法完成 DDE 事务，因为正在处理其他 DDE 事务。</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>没有与给定文件扩展名关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Cannot open Web help.
</source>
        <translation>无法打开网络帮助。
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
</TS>
