<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HelpText</name>
    <message>
        <source>No help available.</source>
        <translation>Aucune aide disponible.</translation>
    </message>
    <message>
        <source>Please report this error with the following details:</source>
        <translation>Veuillez signaler cette erreur avec les détails suivants&#x202f;:</translation>
    </message>
    <message>
        <source> (if applicable)</source>
        <translation> (le cas échéant)</translation>
    </message>
    <message>
        <source>Instruction box</source>
        <translation>Zone d’instruction</translation>
    </message>
    <message>
        <source>The opcode of the instruction is chosen in this combo box. The Instructions help (Help menu) tells what every instruction does.</source>
        <translation>Le code opération de l’instruction se choisit dans cette liste déroulante. L’aide «&#x202f;Instructions&#x202f;» (menu Aide) explique ce que fait chaque instruction.</translation>
    </message>
    <message>
        <source>First instruction operand</source>
        <translation>Premier opérande de l’instruction</translation>
    </message>
    <message>
        <source>The first operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>Le premier opérande de l’instruction se choisit dans cette liste déroulante. Une instruction sans cet opérande la laisse vide.</translation>
    </message>
    <message>
        <source>Second instruction operand</source>
        <translation>Deuxième opérande de l’instruction</translation>
    </message>
    <message>
        <source>The second operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>Le deuxième opérande de l’instruction se choisit dans cette liste déroulante. Une instruction sans cet opérande la laisse vide.</translation>
    </message>
    <message>
        <source>Third instruction operand</source>
        <translation>Troisième opérande de l’instruction</translation>
    </message>
    <message>
        <source>The third operand of the instruction is chosen in this combo box. An instruction without such an operand leaves it empty.</source>
        <translation>Le troisième opérande de l’instruction se choisit dans cette liste déroulante. Une instruction sans cet opérande la laisse vide.</translation>
    </message>
    <message>
        <source>Quorbel Trainer</source>
        <translation>Quorbel Trainer</translation>
    </message>
    <message>
        <source>Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a computer executes its instructions. A program is typed into the main memory, loaded from a file, or written in assembly language and assembled into memory; then it is run or stepped while memory and registers stay in view.</source>
        <translation>Quorbel Trainer simule le Quorbel, un petit ordinateur 8 bits, pour apprendre comment un ordinateur exécute ses instructions. Un programme est saisi dans la mémoire centrale, chargé depuis un fichier, ou écrit en langage d’assemblage puis assemblé en mémoire&#x202f;; on l’exécute ensuite en continu ou pas à pas, la mémoire et les registres restant visibles.</translation>
    </message>
    <message>
        <source>Where to start: read the help topics Instructions and Assembler Syntax in the Help menu, then press the ASM button to open the assembler editor and try the examples of the Help menu.</source>
        <translation>Pour commencer&#x202f;: lisez les rubriques d’aide «&#x202f;Instructions&#x202f;» et «&#x202f;Syntaxe de l’assembleur&#x202f;» du menu Aide, puis cliquez sur le bouton Asm pour ouvrir l’éditeur assembleur et essayez les exemples du menu Aide.</translation>
    </message>
    <message>
        <source>Author: the Quorbel Trainer team</source>
        <translation>Auteur&#x202f;: l’équipe Quorbel Trainer</translation>
    </message>
    <message>
        <source>E-mail: quorbel-trainer@example.org</source>
        <translation>Courriel&#x202f;: quorbel-trainer@example.org</translation>
    </message>
    <message>
        <source>Additional help address</source>
        <translation>Autre adresse d’aide</translation>
    </message>
    <message>
        <source>The address that the Web help command of the Help menu opens: an internet address, such as</source>
        <translation>L’adresse qu’ouvre la commande «&#x202f;Aide Web&#x202f;» du menu Aide&#x202f;: une adresse Internet, par exemple</translation>
    </message>
    <message>
        <source>or the path of a local help file, such as</source>
        <translation>ou le chemin d’un fichier d’aide local, par exemple</translation>
    </message>
    <message>
        <source>Set default additional help address</source>
        <translation>Rétablir l’adresse d’aide par défaut</translation>
    </message>
    <message>
        <source>The Default button puts the default help address back into the field; OK keeps it.</source>
        <translation>Le bouton Par défaut remet l’adresse d’aide par défaut dans le champ&#x202f;; OK la conserve.</translation>
    </message>
    <message>
        <source>Temporary assembly list file</source>
        <translation>Fichier de listage assembleur temporaire</translation>
    </message>
    <message>
        <source>The name of the listing file that the Disasm button writes and shows. A name without a path, such as %1, is created in the temporary directory.</source>
        <translation>Le nom du fichier de listage que le bouton Disasm écrit et affiche. Un nom sans chemin, comme %1, est créé dans le répertoire temporaire.</translation>
    </message>
    <message>
        <source>Set default temporary assembly list file</source>
        <translation>Rétablir le fichier de listage par défaut</translation>
    </message>
    <message>
        <source>The Default button puts the default name %1 back into the field; OK keeps it.</source>
        <translation>Le bouton Par défaut remet le nom par défaut %1 dans le champ&#x202f;; OK le conserve.</translation>
    </message>
    <message>
        <source>About Dialog</source>
        <translation>Boîte À propos</translation>
    </message>
    <message>
        <source>Close closes this window; Info shows the information about the program.</source>
        <translation>Fermer ferme cette fenêtre&#x202f;; Infos affiche les informations sur le programme.</translation>
    </message>
    <message>
        <source>The upper part of the information window is fixed; the lower part comes from the file %1 in the folder of %2.</source>
        <translation>La partie supérieure de la fenêtre d’informations est fixe&#x202f;; la partie inférieure provient du fichier %1 situé dans le dossier de %2.</translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation>Fenêtre d’aide</translation>
    </message>
    <message>
        <source>This window shows the chosen help topic. General topics are in the Help menu: Instructions and Assembler Syntax.</source>
        <translation>Cette fenêtre affiche la rubrique d’aide choisie. Les rubriques générales se trouvent dans le menu Aide&#x202f;: Instructions et Syntaxe de l’assembleur.</translation>
    </message>
    <message>
        <source>Each error gives the line number, the error and the reason. Click an error to move the cursor to its place in the text; Ctrl-N and Ctrl-P step to the next and the previous error.</source>
        <translation>Chaque erreur indique le numéro de ligne, l’erreur et sa cause. Un clic sur une erreur place le curseur à son endroit dans le texte&#x202f;; Ctrl+N et Ctrl+P passent à l’erreur suivante et à la précédente.</translation>
    </message>
    <message>
        <source>Quorbel Assembler Editor</source>
        <translation>Éditeur assembleur Quorbel</translation>
    </message>
    <message>
        <source>Programs are loaded and saved through the File menu and assembled through the &quot;Assemble!&quot; menu.</source>
        <translation>Les programmes se chargent et s’enregistrent par le menu Fichier et s’assemblent par le menu «&#x202f;Assembler&#x202f;!&#x202f;».</translation>
    </message>
    <message>
        <source>Syntax highlighting is switched on and off with &quot;Use Syntaxhighlight&quot; in the Edit menu.</source>
        <translation>La coloration syntaxique s’active et se désactive par «&#x202f;Utiliser la coloration syntaxique&#x202f;» dans le menu Édition.</translation>
    </message>
    <message>
        <source>Errors go to the error box below the text; a correct program goes into the main memory of the simulator.</source>
        <translation>Les erreurs vont dans la zone d’erreurs sous le texte&#x202f;; un programme correct va dans la mémoire centrale du simulateur.</translation>
    </message>
    <message>
        <source>Error Box</source>
        <translation>Zone d’erreurs</translation>
    </message>
    <message>
        <source>Assemble button</source>
        <translation>Bouton Assembler</translation>
    </message>
    <message>
        <source>Assembles the file. Without errors the program is written into main memory and the simulator is activated; errors go to the error box.</source>
        <translation>Assemble le fichier. S’il n’y a pas d’erreur, le programme est écrit dans la mémoire centrale et le simulateur est activé&#x202f;; les erreurs vont dans la zone d’erreurs.</translation>
    </message>
    <message>
        <source>Quorbel Assembler - Main Window</source>
        <translation>Assembleur Quorbel – fenêtre principale</translation>
    </message>
    <message>
        <source>The assembler editor: the editing area above, the error box and the Assemble button below.</source>
        <translation>L’éditeur assembleur&#x202f;: la zone d’édition en haut, la zone d’erreurs et le bouton Assembler en dessous.</translation>
    </message>
    <message>
        <source>Status bar (assembler)</source>
        <translation>Barre d’état (assembleur)</translation>
    </message>
    <message>
        <source>The three panels of the status bar:</source>
        <translation>Les trois cases de la barre d’état&#x202f;:</translation>
    </message>
    <message>
        <source>the cursor position, as line: column</source>
        <translation>la position du curseur, sous la forme ligne&#x202f;: colonne</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the text was edited since it was last saved</source>
        <translation>«&#x202f;Modifié&#x202f;» si le texte a été modifié depuis le dernier enregistrement</translation>
    </message>
    <message>
        <source>Insert or Overwrite: the typing mode (Insert key)</source>
        <translation>Insertion ou Remplacement&#x202f;: le mode de saisie (touche Inser)</translation>
    </message>
    <message>
        <source>invalid instruction: the program stops with &quot;Invalid instruction&quot;</source>
        <translation>instruction invalide&#x202f;: le programme s’arrête sur «&#x202f;Instruction invalide&#x202f;»</translation>
    </message>
    <message>
        <source>R := contents of memory cell XY</source>
        <translation>R := contenu de la case mémoire XY</translation>
    </message>
    <message>
        <source>R := XY (the value itself)</source>
        <translation>R := XY (la valeur elle-même)</translation>
    </message>
    <message>
        <source>memory cell XY := R</source>
        <translation>case mémoire XY := R</translation>
    </message>
    <message>
        <source>S := R (copy register R into register S)</source>
        <translation>S := R (copie le registre R dans le registre S)</translation>
    </message>
    <message>
        <source>The first operand digit is 0. The assembler names the destination first: &lt;tt&gt;move R5,R2&lt;/tt&gt; copies R2 into R5.</source>
        <translation>Le premier chiffre d’opérande est 0. L’assembleur nomme d’abord la destination&#x202f;: &lt;tt&gt;move R5,R2&lt;/tt&gt; copie R2 dans R5.</translation>
    </message>
    <message>
        <source>R := S + T (integers)</source>
        <translation>R := S + T (entiers)</translation>
    </message>
    <message>
        <source>Integer addition in two&apos;s complement; a carry out of the 8 bits is lost (FF + 02 = 01).</source>
        <translation>Addition entière en complément à deux&#x202f;; une retenue au-delà des 8 bits est perdue (FF + 02 = 01).</translation>
    </message>
    <message>
        <source>R := S + T (floating point)</source>
        <translation>R := S + T (virgule flottante)</translation>
    </message>
    <message>
        <source>A floating point byte: bit 7 the sign, bits 6-4 the exponent e (0-7), bits 3-0 the mantissa m (0-15); its value is m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. A sum that does not fit is cut down to 4 mantissa bits (16 + 1 gives 16).</source>
        <translation>Un octet à virgule flottante&#x202f;: le bit 7 est le signe, les bits 6-4 l’exposant e (0-7), les bits 3-0 la mantisse m (0-15)&#x202f;; sa valeur est m &amp;times; 2&lt;sup&gt;e&lt;/sup&gt;. Une somme qui ne tient pas est tronquée à 4 bits de mantisse (16 + 1 donne 16).</translation>
    </message>
    <message>
        <source>R := S OR T</source>
        <translation>R := S OR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S or in T (or in both).</source>
        <translation>Bit à bit&#x202f;: un bit vaut 1 s’il vaut 1 dans S ou dans T (ou dans les deux).</translation>
    </message>
    <message>
        <source>R := S AND T</source>
        <translation>R := S AND T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in S and in T.</source>
        <translation>Bit à bit&#x202f;: un bit vaut 1 s’il vaut 1 dans S et dans T.</translation>
    </message>
    <message>
        <source>R := S XOR T</source>
        <translation>R := S XOR T</translation>
    </message>
    <message>
        <source>Bit by bit: a bit is 1 when it is 1 in exactly one of S and T.</source>
        <translation>Bit à bit&#x202f;: un bit vaut 1 s’il vaut 1 dans exactement un des deux, S ou T.</translation>
    </message>
    <message>
        <source>rotate R X times to the right</source>
        <translation>rotation de R de X positions vers la droite</translation>
    </message>
    <message>
        <source>The bits shifted out at the right come back at the left. X = 0 or 8 leaves R unchanged; X = 9 to F rotate by 1 to 7.</source>
        <translation>Les bits sortis à droite rentrent à gauche. X = 0 ou 8 laisse R inchangé&#x202f;; X = 9 à F fait tourner de 1 à 7.</translation>
    </message>
    <message>
        <source>jump to XY when R = R0</source>
        <translation>saut en XY si R = R0</translation>
    </message>
    <message>
        <source>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; always jumps: that is &lt;tt&gt;jmp XY&lt;/tt&gt;.</source>
        <translation>&lt;tt&gt;jmpEQ R0=R0,XY&lt;/tt&gt; saute toujours&#x202f;: c’est &lt;tt&gt;jmp XY&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>stop the program</source>
        <translation>arrêt du programme</translation>
    </message>
    <message>
        <source>R := contents of the memory cell whose address is in S</source>
        <translation>R := contenu de la case mémoire dont l’adresse est dans S</translation>
    </message>
    <message>
        <source>the memory cell whose address is in S := R</source>
        <translation>la case mémoire dont l’adresse est dans S := R</translation>
    </message>
    <message>
        <source>jump to XY when R &amp;lt;= R0</source>
        <translation>saut en XY si R &amp;lt;= R0</translation>
    </message>
    <message>
        <source>R and R0 are compared as signed numbers in two&apos;s complement (80 to FF are -128 to -1).</source>
        <translation>R et R0 sont comparés comme nombres signés en complément à deux (80 à FF valent -128 à -1).</translation>
    </message>
    <message>
        <source>Load the value 8A into register 5: opcode 2 (load R,XY), register 5, value 8A.</source>
        <translation>Charger la valeur 8A dans le registre 5&#x202f;: code opération 2 (load R,XY), registre 5, valeur 8A.</translation>
    </message>
    <message>
        <source>Move (copy) register 2 to register 5: opcode 4, the digit 0, from register 2, to register 5.</source>
        <translation>Déplacer (copier) le registre 2 dans le registre 5&#x202f;: code opération 4, le chiffre 0, depuis le registre 2, vers le registre 5.</translation>
    </message>
    <message>
        <source>Load register 5 from the memory cell whose address is in register 2: opcode D, the digit 0, register 5, address register 2.</source>
        <translation>Charger le registre 5 depuis la case mémoire dont l’adresse est dans le registre 2&#x202f;: code opération D, le chiffre 0, registre 5, registre d’adresse 2.</translation>
    </message>
    <message>
        <source>Data bytes. A number (-128 to 255) gives one byte, a negative one in two&apos;s complement; a string gives one byte per character (its ASCII code).</source>
        <translation>Octets de données. Un nombre (-128 à 255) donne un octet, un nombre négatif en complément à deux&#x202f;; une chaîne donne un octet par caractère (son code ASCII).</translation>
    </message>
    <message>
        <source>The code that follows is placed from address adr (0 to 255) on. It emits no bytes.</source>
        <translation>Le code qui suit est placé à partir de l’adresse adr (0 à 255). Aucun octet n’est produit.</translation>
    </message>
    <message>
        <source>R := the number n (-128 to 255), or the address of the label.</source>
        <translation>R := le nombre n (-128 à 255), ou l’adresse de l’étiquette.</translation>
    </message>
    <message>
        <source>R := the contents of memory cell adr (0 to 255), or of the cell at the label.</source>
        <translation>R := le contenu de la case mémoire adr (0 à 255), ou de la case à l’étiquette.</translation>
    </message>
    <message>
        <source>R := the contents of the memory cell whose address is in register S.</source>
        <translation>R := le contenu de la case mémoire dont l’adresse est dans le registre S.</translation>
    </message>
    <message>
        <source>Memory cell adr (0 to 255), or the cell at the label, := R.</source>
        <translation>Case mémoire adr (0 à 255), ou la case à l’étiquette, := R.</translation>
    </message>
    <message>
        <source>The memory cell whose address is in register S := R.</source>
        <translation>La case mémoire dont l’adresse est dans le registre S := R.</translation>
    </message>
    <message>
        <source>R := S: copies register S into register R.</source>
        <translation>R := S&#x202f;: copie le registre S dans le registre R.</translation>
    </message>
    <message>
        <source>R := S + T, integers in two&apos;s complement.</source>
        <translation>R := S + T, entiers en complément à deux.</translation>
    </message>
    <message>
        <source>R := S + T, floating point bytes (see the instructions help).</source>
        <translation>R := S + T, octets à virgule flottante (voir l’aide des instructions).</translation>
    </message>
    <message>
        <source>R := S OR T, bit by bit.</source>
        <translation>R := S OR T, bit à bit.</translation>
    </message>
    <message>
        <source>R := S AND T, bit by bit.</source>
        <translation>R := S AND T, bit à bit.</translation>
    </message>
    <message>
        <source>R := S XOR T, bit by bit.</source>
        <translation>R := S XOR T, bit à bit.</translation>
    </message>
    <message>
        <source>Rotates R n times to the right (n 0 to 15).</source>
        <translation>Fait tourner R de n positions vers la droite (n de 0 à 15).</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, when R equals R0.</source>
        <translation>Saute en adr, ou à l’étiquette, si R est égal à R0.</translation>
    </message>
    <message>
        <source>Jumps when R is less than or equal to R0, both read as signed numbers.</source>
        <translation>Saute si R est inférieur ou égal à R0, tous deux lus comme nombres signés.</translation>
    </message>
    <message>
        <source>Jumps to adr, or to the label, always.</source>
        <translation>Saute toujours en adr, ou à l’étiquette.</translation>
    </message>
    <message>
        <source>Stops the program.</source>
        <translation>Arrête le programme.</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>mots-clés</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>nombres</translation>
    </message>
    <message>
        <source>strings</source>
        <translation>chaînes</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>commentaires</translation>
    </message>
    <message>
        <source>syntax errors</source>
        <translation>erreurs de syntaxe</translation>
    </message>
    <message>
        <source>gives</source>
        <translation>donne</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>Code op.</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>Opérandes</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>Assembleur</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>p. ex.</translation>
    </message>
    <message>
        <source>Every instruction is two bytes: four hexadecimal digits. The opcode is the first digit; the other three digits are the operands. R, S and T stand for a register number (0 to F), X for one hexadecimal digit, XY for two digits (a value or an address) and 0 for a digit that must be 0.</source>
        <translation>Chaque instruction occupe deux octets&#x202f;: quatre chiffres hexadécimaux. Le code opération est le premier chiffre&#x202f;; les trois autres chiffres sont les opérandes. R, S et T désignent un numéro de registre (0 à F), X un chiffre hexadécimal, XY deux chiffres (une valeur ou une adresse) et 0 un chiffre qui doit valoir 0.</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Quorbel instructions:</source>
        <translation>Instructions du Quorbel&#x202f;:</translation>
    </message>
    <message>
        <source>A line holds at most one instruction. Blanks and tabs may stand between all its parts; an empty line is allowed.</source>
        <translation>Une ligne contient au plus une instruction. Des espaces et des tabulations peuvent séparer toutes ses parties&#x202f;; une ligne vide est permise.</translation>
    </message>
    <message>
        <source>A name for the address of the instruction or data that follows it. A label may be used before the line that defines it. A word that is a mnemonic or a register is no label: R1 is a register, R10 and RG are labels.</source>
        <translation>Un nom pour l’adresse de l’instruction ou des données qui suivent. Une étiquette peut être utilisée avant la ligne qui la définit. Un mot qui est un mnémonique ou un registre n’est pas une étiquette&#x202f;: R1 est un registre, R10 et RG sont des étiquettes.</translation>
    </message>
    <message>
        <source>A mnemonic with its operands, separated by commas (see below).</source>
        <translation>Un mnémonique avec ses opérandes, séparés par des virgules (voir ci-dessous).</translation>
    </message>
    <message>
        <source>From &lt;tt&gt;;&lt;/tt&gt; to the end of the line; the assembler skips it.</source>
        <translation>De &lt;tt&gt;;&lt;/tt&gt; jusqu’à la fin de la ligne&#x202f;; l’assembleur l’ignore.</translation>
    </message>
    <message>
        <source>R0 to RF, the 16 general purpose registers.</source>
        <translation>R0 à RF, les 16 registres généraux.</translation>
    </message>
    <message>
        <source>Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in front) or binary (b at the end). A number with h at its end must start with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). Only decimal numbers can be negative.</source>
        <translation>Décimal (avec ou sans d), hexadécimal (h à la fin, ou $ ou 0x devant) ou binaire (b à la fin). Un nombre terminé par h doit commencer par un chiffre&#x202f;: ABh est une étiquette, 0ABh le nombre. Sans h, $ ni 0x, une dernière lettre d ou b signifie décimal ou binaire&#x202f;: 1D vaut 1, 1B vaut 1 (écrivez 1Dh, 1Bh). Seuls les nombres décimaux peuvent être négatifs.</translation>
    </message>
    <message>
        <source>Characters between single or double quotes, used with db. A string in single quotes may hold double quotes and the other way round.</source>
        <translation>Caractères entre apostrophes ou guillemets droits, utilisés avec db. Une chaîne entre apostrophes peut contenir des guillemets, et inversement.</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>[ ] encloses what may be left out, { } what may be repeated, | separates the choices.</source>
        <translation>[ ] entoure ce qui peut être omis, { } ce qui peut être répété, | sépare les choix.</translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation>Majuscules et minuscules</translation>
    </message>
    <message>
        <source>Mnemonics, register names, hexadecimal digits and the letters h, d, b and x of numbers may be written in capitals or small letters: LOAD, load and Load are the same. Labels are case-sensitive: Loop and loop are two labels.</source>
        <translation>Les mnémoniques, les noms de registres, les chiffres hexadécimaux et les lettres h, d, b et x des nombres s’écrivent en majuscules ou en minuscules&#x202f;: LOAD, load et Load sont identiques. Les étiquettes distinguent majuscules et minuscules&#x202f;: Loop et loop sont deux étiquettes.</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>Coloration</translation>
    </message>
    <message>
        <source>The editor shows the parts of a line in these formats:</source>
        <translation>L’éditeur affiche les parties d’une ligne dans ces formats&#x202f;:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>R, S and T are registers, n a number, adr an address (0 to 255).</source>
        <translation>R, S et T sont des registres, n un nombre, adr une adresse (0 à 255).</translation>
    </message>
    <message>
        <source>A program</source>
        <translation>Un programme</translation>
    </message>
    <message>
        <source>gives %1; it adds 1 to the byte at Value.</source>
        <translation>donne %1&#x202f;; il ajoute 1 à l’octet situé à Value.</translation>
    </message>
    <message>
        <source>Quorbel Assembler syntax</source>
        <translation>Syntaxe de l’assembleur Quorbel</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(espace)</translation>
    </message>
    <message>
        <source>No help available</source>
        <translation>Aucune aide disponible</translation>
    </message>
    <message>
        <source>Main memory</source>
        <translation>Mémoire centrale</translation>
    </message>
    <message>
        <source>The main memory holds the program and its data: 256 cells with the addresses 00 to FF, each holding a hexadecimal value 00 to FF.</source>
        <translation>La mémoire centrale contient le programme et ses données&#x202f;: 256 cases aux adresses 00 à FF, chacune contenant une valeur hexadécimale de 00 à FF.</translation>
    </message>
    <message>
        <source>To change a cell, double-click it, or select it and type the new value.</source>
        <translation>Pour modifier une case, double-cliquez dessus, ou sélectionnez-la et tapez la nouvelle valeur.</translation>
    </message>
    <message>
        <source>Cells selected with the mouse can be copied, or cut (cleared), and pasted at a selected cell. Cut, Copy and Paste are in the Edit menu and in the popup menu of the memory (right mouse button).</source>
        <translation>Les cases sélectionnées à la souris peuvent être copiées, ou coupées (effacées), et collées à une case sélectionnée. Couper, Copier et Coller se trouvent dans le menu Édition et dans le menu contextuel de la mémoire (bouton droit de la souris).</translation>
    </message>
    <message>
        <source>General purpose registers</source>
        <translation>Registres généraux</translation>
    </message>
    <message>
        <source>The sixteen registers R0 to RF each hold a value 00 to FF. A register is changed like a memory cell: double-click it, or select it and type the new value.</source>
        <translation>Les seize registres R0 à RF contiennent chacun une valeur de 00 à FF. Un registre se modifie comme une case mémoire&#x202f;: double-cliquez dessus, ou sélectionnez-le et tapez la nouvelle valeur.</translation>
    </message>
    <message>
        <source>A value written to register RF is shown in the output window as an ASCII character.</source>
        <translation>Une valeur écrite dans le registre RF s’affiche dans la fenêtre de sortie comme caractère ASCII.</translation>
    </message>
    <message>
        <source>System registers</source>
        <translation>Registres système</translation>
    </message>
    <message>
        <source>the program counter: the address of the next instruction (00 to FF). It can be changed, to run the program from another address.</source>
        <translation>le compteur ordinal&#x202f;: l’adresse de l’instruction suivante (00 à FF). On peut le modifier pour exécuter le programme à partir d’une autre adresse.</translation>
    </message>
    <message>
        <source>the instruction register: the last executed instruction. It cannot be changed.</source>
        <translation>le registre d’instruction&#x202f;: la dernière instruction exécutée. Il ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Zero program counter (PC)</source>
        <translation>Remise à zéro du compteur ordinal (PC)</translation>
    </message>
    <message>
        <source>The =0 button sets PC to zero, so that the program starts again at address 00.</source>
        <translation>Le bouton =0 met PC à zéro, de sorte que le programme reprend à l’adresse 00.</translation>
    </message>
    <message>
        <source>Open file button</source>
        <translation>Bouton Ouvrir</translation>
    </message>
    <message>
        <source>Opens a memory image (%1 file) into main memory, or an assembly file (%2 file) in the assembler editor.</source>
        <translation>Ouvre une image mémoire (fichier %1) dans la mémoire centrale, ou un fichier assembleur (fichier %2) dans l’éditeur assembleur.</translation>
    </message>
    <message>
        <source>Save file button</source>
        <translation>Bouton Enregistrer</translation>
    </message>
    <message>
        <source>Saves the main memory as a memory image in a %1 file.</source>
        <translation>Enregistre la mémoire centrale comme image mémoire dans un fichier %1.</translation>
    </message>
    <message>
        <source>Run program button</source>
        <translation>Bouton Exécuter</translation>
    </message>
    <message>
        <source>Runs the program from the address in PC until Break is pressed, a halt instruction is executed or an invalid instruction is met.</source>
        <translation>Exécute le programme à partir de l’adresse contenue dans PC jusqu’à ce que l’on appuie sur Arrêt, qu’une instruction halt soit exécutée ou qu’une instruction invalide soit rencontrée.</translation>
    </message>
    <message>
        <source>Step program button</source>
        <translation>Bouton Pas à pas</translation>
    </message>
    <message>
        <source>Executes the instruction at the address in PC and advances PC to the next instruction.</source>
        <translation>Exécute l’instruction à l’adresse contenue dans PC et fait avancer PC à l’instruction suivante.</translation>
    </message>
    <message>
        <source>Break when running button</source>
        <translation>Bouton Arrêt (pendant l’exécution)</translation>
    </message>
    <message>
        <source>Stops the running program. PC keeps the address of the next instruction, so Run or Step goes on from there.</source>
        <translation>Arrête le programme en cours. PC garde l’adresse de l’instruction suivante&#x202f;: Exécuter ou Pas à pas reprend à partir de là.</translation>
    </message>
    <message>
        <source>Clear Memory/Registers button</source>
        <translation>Bouton Effacer mémoire/registres</translation>
    </message>
    <message>
        <source>Opens the dialog in which the main memory, the registers and/or PC are cleared.</source>
        <translation>Ouvre la boîte de dialogue dans laquelle on efface la mémoire centrale, les registres et/ou PC.</translation>
    </message>
    <message>
        <source>Output window</source>
        <translation>Fenêtre de sortie</translation>
    </message>
    <message>
        <source>Every value written to register RF appears here as an ASCII character. The printable codes:</source>
        <translation>Chaque valeur écrite dans le registre RF s’affiche ici comme caractère ASCII. Les codes imprimables&#x202f;:</translation>
    </message>
    <message>
        <source>View assembly listing button</source>
        <translation>Bouton Afficher le listage assembleur</translation>
    </message>
    <message>
        <source>Writes the memory as assembly instructions to the listing file and shows the assembly listing in the system&apos;s text editor. Comments can be written in the listing after a semicolon (%1).</source>
        <translation>Écrit la mémoire sous forme d’instructions assembleur dans le fichier de listage et affiche le listage dans l’éditeur de texte du système. On peut écrire des commentaires dans le listage après un point-virgule (%1).</translation>
    </message>
    <message>
        <source>Disasseble window</source>
        <translation>Fenêtre de désassemblage</translation>
    </message>
    <message>
        <source>The main memory shown as instructions, one line for every two bytes. An example line:</source>
        <translation>La mémoire centrale affichée sous forme d’instructions, une ligne tous les deux octets. Une ligne d’exemple&#x202f;:</translation>
    </message>
    <message>
        <source>the address of the instruction</source>
        <translation>l’adresse de l’instruction</translation>
    </message>
    <message>
        <source>the two bytes of the instruction</source>
        <translation>les deux octets de l’instruction</translation>
    </message>
    <message>
        <source>the mnemonic and the operands</source>
        <translation>le mnémonique et les opérandes</translation>
    </message>
    <message>
        <source>the comment area</source>
        <translation>la zone de commentaire</translation>
    </message>
    <message>
        <source>the immediate value in hexadecimal and as a signed decimal number</source>
        <translation>la valeur immédiate en hexadécimal et en décimal signé</translation>
    </message>
    <message>
        <source>Double-click a line to set PC to that instruction. Right-click a line to open the instruction dialog, in which the instruction is put together with four combo boxes.</source>
        <translation>Un double-clic sur une ligne met PC sur cette instruction. Un clic droit sur une ligne ouvre la boîte de dialogue d’instruction, où l’instruction se compose avec quatre listes déroulantes.</translation>
    </message>
    <message>
        <source>Memory address</source>
        <translation>Adresse mémoire</translation>
    </message>
    <message>
        <source>General purpose register name</source>
        <translation>Nom du registre général</translation>
    </message>
    <message>
        <source>System register name</source>
        <translation>Nom du registre système</translation>
    </message>
    <message>
        <source>= Program Counter</source>
        <translation>= compteur ordinal (Program Counter)</translation>
    </message>
    <message>
        <source>= Instruction Register</source>
        <translation>= registre d’instruction (Instruction Register)</translation>
    </message>
    <message>
        <source>Status bar (simulator)</source>
        <translation>Barre d’état (simulateur)</translation>
    </message>
    <message>
        <source>the address of the selected memory cell, or the selected range</source>
        <translation>l’adresse de la case mémoire sélectionnée, ou la plage sélectionnée</translation>
    </message>
    <message>
        <source>&quot;Modified&quot; when the memory changed since it was last loaded or saved</source>
        <translation>«&#x202f;Modifié&#x202f;» si la mémoire a changé depuis son dernier chargement ou enregistrement</translation>
    </message>
    <message>
        <source>the execution status: Ready, Running..., Halted or Invalid instruction</source>
        <translation>l’état d’exécution&#x202f;: Prêt, En cours..., Arrêté ou Instruction invalide</translation>
    </message>
    <message>
        <source>Start up Assembler Editor</source>
        <translation>Lancer l’éditeur assembleur</translation>
    </message>
    <message>
        <source>The Asm button opens an assembler editor, in which programs are written in assembly language and assembled into main memory.</source>
        <translation>Le bouton Asm ouvre un éditeur assembleur, dans lequel on écrit des programmes en langage d’assemblage et on les assemble dans la mémoire centrale.</translation>
    </message>
    <message>
        <source>Quorbel - Main Window</source>
        <translation>Quorbel – fenêtre principale</translation>
    </message>
    <message>
        <source>The main window of the simulator: the main memory, the registers, the disassembly and output windows and the buttons that run the program.</source>
        <translation>La fenêtre principale du simulateur&#x202f;: la mémoire centrale, les registres, les fenêtres de désassemblage et de sortie, et les boutons qui exécutent le programme.</translation>
    </message>
    <message>
        <source>General topics are in the Help menu: Instructions and Assembler Syntax. For help about a control, click the &quot;What&apos;s this?&quot; button at the top right, then the control.</source>
        <translation>Les rubriques générales se trouvent dans le menu Aide&#x202f;: Instructions et Syntaxe de l’assembleur. Pour obtenir de l’aide sur un contrôle, cliquez sur le bouton «&#x202f;Qu’est-ce que c’est&#x202f;?&#x202f;» en haut à droite, puis sur le contrôle.</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menu Affichage</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom&lt;/b&gt; draws every window larger, for a projector or a screen with small pixels: 100, 125, 150, 175, 200 or 250 %. Texts, grids, lists and button images are drawn at the new size, and the windows keep their proportions. The zoom is remembered and applies at the next start of the program. A screen the system already scales is scaled on top of that.</source>
        <translation>&lt;b&gt;Zoom&lt;/b&gt; agrandit chaque fenêtre, pour un projecteur ou un écran aux pixels très fins&#x202f;: 100, 125, 150, 175, 200 ou 250 %. Les textes, grilles, listes et images des boutons sont dessinés à la nouvelle taille, et les fenêtres gardent leurs proportions. Le zoom est mémorisé et s’applique au prochain démarrage du programme. Un écran que le système met déjà à l’échelle est agrandi en plus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Theme&lt;/b&gt; sets the colours of every window: Light (the usual colours), Dark (light text on dark backgrounds), or System (dark when the desktop uses dark colours). The theme applies at once and is remembered.</source>
        <translation>&lt;b&gt;Thème&lt;/b&gt; fixe les couleurs de toutes les fenêtres&#x202f;: Clair (les couleurs habituelles), Sombre (texte clair sur fond sombre) ou Système (sombre quand le bureau utilise des couleurs sombres). Le thème s’applique aussitôt et est mémorisé.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Screen readers&lt;/b&gt; read the grids as tables: each cell is read with its address (or register name) and its value, the current cell as it moves and a cell as it is changed. The disassembly list is read as a list whose current line follows PC, the output window as text.</source>
        <translation>Les &lt;b&gt;lecteurs d’écran&lt;/b&gt; lisent les grilles comme des tableaux&#x202f;: chaque case avec son adresse (ou son nom de registre) et sa valeur, la case courante quand elle se déplace et une case quand elle change. La liste de désassemblage est lue comme une liste dont la ligne courante suit PC, la fenêtre de sortie comme du texte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt; sets the language of the windows, menus, messages and help: the system&apos;s own (System default), or English, German, French, Spanish, Brazilian Portuguese or Simplified Chinese, each named in its own language. The choice is remembered and applies at the next start of the program. The assembler&apos;s mnemonics and messages stay English.</source>
        <translation>&lt;b&gt;Langue&lt;/b&gt; fixe la langue des fenêtres, menus, messages et de l’aide&#x202f;: celle du système (Langue du système), ou l’anglais, l’allemand, le français, l’espagnol, le portugais du Brésil ou le chinois simplifié, chacune nommée dans sa propre langue. Le choix est mémorisé et s’applique au prochain démarrage du programme. Les mnémoniques et les messages de l’assembleur restent en anglais.</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Vérifier le programme</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Check Program...&lt;/b&gt; checks the program in memory against an assignment&apos;s check file (a .toml file from your teacher) before you hand it in. In the assembler editor, &lt;b&gt;File &amp;gt; Assemble and Check&lt;/b&gt; (Ctrl+Shift+F9) assembles the source into memory first. The check runs every case on a copy of the program: memory, registers and output in the window stay as they are. The check file chosen last is offered again.</source>
        <translation>&lt;b&gt;Fichier &amp;gt; Vérifier le programme...&lt;/b&gt; vérifie le programme en mémoire avec le fichier de vérification d’un exercice (un fichier .toml fourni par votre enseignant) avant que vous le rendiez. Dans l’éditeur assembleur, &lt;b&gt;Fichier &amp;gt; Assembler et vérifier&lt;/b&gt; (Ctrl+Maj+F9) assemble d’abord le source en mémoire. La vérification exécute chaque cas sur une copie du programme&#x202f;: la mémoire, les registres et la sortie de la fenêtre restent tels quels. Le dernier fichier de vérification choisi est proposé à nouveau.</translation>
    </message>
    <message>
        <source>The report lists each case with pass or FAIL and its points. Choose a case to see what it expected beside what your program did; the rows that differ are marked. &lt;b&gt;Load Set-up into Simulator&lt;/b&gt; puts that case&apos;s program, registers and PC into the main window, so you can step through it and find the fault.</source>
        <translation>Le rapport liste chaque cas avec réussi ou ÉCHEC et ses points. Choisissez un cas pour voir ce qu’il attendait à côté de ce qu’a fait votre programme&#x202f;; les lignes qui diffèrent sont marquées. &lt;b&gt;Charger la situation initiale dans le simulateur&lt;/b&gt; place le programme, les registres et PC de ce cas dans la fenêtre principale, pour l’exécuter pas à pas et trouver l’erreur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Endless loops.&lt;/b&gt; The Quorbel is deterministic: when its whole state (memory, registers and PC) comes back, the program repeats it forever and never halts. A check names such a case &quot;endless loop: the state at step N repeats every L steps&quot;, also when the loop keeps writing to RF. When a Run in the main window enters an endless loop, the status bar says so and offers to break the run.</source>
        <translation>&lt;b&gt;Boucles infinies.&lt;/b&gt; Le Quorbel est déterministe&#x202f;: quand tout son état (mémoire, registres et PC) revient, le programme le répète indéfiniment et ne s’arrête jamais. Une vérification signale un tel cas par «&#x202f;endless loop: the state at step N repeats every L steps&#x202f;», même si la boucle continue d’écrire dans RF. Quand une exécution dans la fenêtre principale entre dans une boucle infinie, la barre d’état l’indique et propose d’interrompre l’exécution.</translation>
    </message>
    <message>
        <source>- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -</source>
        <translation>- - - - - - - - (contenu de Vantle.info ci-dessous) - - - - - - - -</translation>
    </message>
    <message>
        <source>Step Back (Shift+F8)</source>
        <translation>Pas en arrière (Maj+F8)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Step Back undoes the last executed instruction exactly: memory, registers, PC, IR, the disassembly list and the output window show again what they showed before it. Repeat it to go further back.</source>
        <translation>Exécuter &amp;gt; Pas en arrière annule exactement la dernière instruction exécutée&#x202f;: la mémoire, les registres, PC, IR, la liste de désassemblage et la fenêtre de sortie montrent de nouveau ce qu’ils montraient avant elle. Répétez-le pour remonter plus loin.</translation>
    </message>
    <message>
        <source>Every instruction that Run or Step executes is remembered, at least the last million; the oldest are forgotten first. Typing in a cell, Open, Clear, assembling or the instruction dialog start a new history. With no history the command is not available.</source>
        <translation>Chaque instruction exécutée par Exécuter ou Pas à pas est mémorisée, au moins le dernier million&#x202f;; les plus anciennes sont oubliées en premier. Taper dans une case, Ouvrir, Effacer, assembler ou la boîte d’instruction commencent un nouvel historique. Sans historique, la commande n’est pas disponible.</translation>
    </message>
    <message>
        <source>Run Back</source>
        <translation>Remonter l’exécution</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run Back undoes instructions until the one at a breakpoint is undone, or to the start of the history. The window then shows the state before that instruction ran.</source>
        <translation>Exécuter &amp;gt; Remonter l’exécution annule des instructions jusqu’à ce que celle d’un point d’arrêt soit annulée, ou jusqu’au début de l’historique. La fenêtre montre alors l’état d’avant cette instruction.</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F5)</source>
        <translation>Basculer le point d’arrêt (F5)</translation>
    </message>
    <message>
        <source>A breakpoint stops Run before the instruction at its address is executed; the status bar then says &quot;Breakpoint at&quot; and the address. Run or Step continue from there.</source>
        <translation>Un point d’arrêt arrête Exécuter avant l’exécution de l’instruction à son adresse&#x202f;; la barre d’état affiche alors «&#x202f;Point d’arrêt en&#x202f;» et l’adresse. Exécuter ou Pas à pas reprennent à partir de là.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Toggle Breakpoint sets or removes the breakpoint on the current cell of the main memory when the memory has the focus, otherwise on the selected line of the disassembly list. A breakpoint is shown as a red frame in the memory and a red dot at the end of its disassembly line. A breakpoint on an address the program never reaches does nothing.</source>
        <translation>Exécuter &amp;gt; Basculer le point d’arrêt pose ou retire le point d’arrêt sur la case courante de la mémoire centrale quand la mémoire a le focus, sinon sur la ligne sélectionnée de la liste de désassemblage. Un point d’arrêt apparaît comme un cadre rouge dans la mémoire et un point rouge au bout de sa ligne de désassemblage. Un point d’arrêt sur une adresse que le programme n’atteint jamais n’a aucun effet.</translation>
    </message>
    <message>
        <source>Clear All Breakpoints (Ctrl+Shift+F5)</source>
        <translation>Supprimer tous les points d’arrêt (Ctrl+Maj+F5)</translation>
    </message>
    <message>
        <source>Removes every breakpoint, also those set on source lines in the assembler editor.</source>
        <translation>Retire tous les points d’arrêt, y compris ceux posés sur des lignes source dans l’éditeur assembleur.</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Vitesse d’exécution</translation>
    </message>
    <message>
        <source>Run &amp;gt; Speed chooses how fast Run executes: at full speed, or 1, 2, 5, 10, 50, 100 or 1000 instructions per second. At a slow speed the window shows every instruction: the line of PC in the disassembly list and in the assembler editor, and in the debug bar what the instruction did. Break and Step work at every speed. The speed is remembered.</source>
        <translation>Exécuter &amp;gt; Vitesse choisit la vitesse d’Exécuter&#x202f;: pleine vitesse, ou 1, 2, 5, 10, 50, 100 ou 1000 instructions par seconde. À vitesse lente, la fenêtre montre chaque instruction&#x202f;: la ligne de PC dans la liste de désassemblage et dans l’éditeur assembleur, et dans la barre de débogage ce qu’a fait l’instruction. Arrêt et Pas à pas fonctionnent à toute vitesse. La vitesse est mémorisée.</translation>
    </message>
    <message>
        <source>Debug bar</source>
        <translation>Barre de débogage</translation>
    </message>
    <message>
        <source>Run &amp;gt; Debug Bar shows a line under the window that tells in plain words what the last instruction did, with its values: for example &quot;R1 := memory[05] = 48&quot; or &quot;jump to 0E&quot;. It is filled by Step, by Run at a slow speed and by Step Back.</source>
        <translation>Exécuter &amp;gt; Barre de débogage affiche sous la fenêtre une ligne qui dit en mots simples ce qu’a fait la dernière instruction, avec ses valeurs&#x202f;: par exemple «&#x202f;R1 := memory[05] = 48&#x202f;» ou «&#x202f;jump to 0E&#x202f;». Elle est remplie par Pas à pas, par Exécuter à vitesse lente et par Pas en arrière.</translation>
    </message>
    <message>
        <source>Line numbers and breakpoints</source>
        <translation>Numéros de ligne et points d’arrêt</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Line Numbers and Breakpoints shows a gutter at the left of the text. A click in the gutter, or Edit &amp;gt; Toggle Breakpoint (F5) on the line of the caret, sets or removes a breakpoint on that line; it moves with its line as the text is edited.</source>
        <translation>Édition &amp;gt; Numéros de ligne et points d’arrêt affiche une marge à gauche du texte. Un clic dans la marge, ou Édition &amp;gt; Basculer le point d’arrêt (F5) sur la ligne du curseur, pose ou retire un point d’arrêt sur cette ligne&#x202f;; il suit sa ligne quand le texte est modifié.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keyboard.&lt;/b&gt; Tab and Shift+Tab move between the controls of a window: memory, registers, PC, the disassembly list, the output window and the buttons. In a grid the arrow keys move the current cell; typing hexadecimal digits changes it, Enter commits, Escape cancels. In the disassembly list Enter sets PC to the current line and the context-menu key (or Shift+F10) opens the instruction dialog. Alt with the underlined letter opens a menu or presses a button; F1 shows the help of the control with the focus.</source>
        <translation>&lt;b&gt;Clavier.&lt;/b&gt; Tab et Maj+Tab passent d’un contrôle à l’autre dans une fenêtre&#x202f;: mémoire, registres, PC, liste de désassemblage, fenêtre de sortie et boutons. Dans une grille, les flèches déplacent la case courante&#x202f;; taper des chiffres hexadécimaux la modifie, Entrée valide, Échap annule. Dans la liste de désassemblage, Entrée met PC sur la ligne courante et la touche de menu contextuel (ou Maj+F10) ouvre la boîte d’instruction. Alt avec la lettre soulignée ouvre un menu ou appuie sur un bouton&#x202f;; F1 affiche l’aide du contrôle qui a le focus.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Quorbel Trainer authors</source>
        <translation>Copyright (C) 2026 les auteurs de Quorbel Trainer</translation>
    </message>
    <message>
        <source>Licence: MIT License. The program may be used, copied, changed and passed on freely, together with this copyright notice and the licence; it comes without any warranty.</source>
        <translation>Licence&#x202f;: licence MIT. Le programme peut être librement utilisé, copié, modifié et redistribué, accompagné de cette mention de copyright et de la licence&#x202f;; il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>The licences of the parts it uses (Qt, toml++, RE2) are listed in the file copyright among the program&apos;s documentation.</source>
        <translation>Les licences des composants utilisés (Qt, toml++, RE2) figurent dans le fichier copyright de la documentation du programme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; opens the Run menu, as Alt with its letter opens every menu; R there (or Alt+R again) runs the program, so Alt+R twice does what the Run button&apos;s Alt+R does. Each command of a menu has a letter of its own. Escape closes the help window.</source>
        <translation>&lt;b&gt;Alt+X&lt;/b&gt; ouvre le menu Exécuter, comme Alt avec sa lettre ouvre chaque menu&#x202f;; X dans ce menu (ou de nouveau Alt+X) exécute le programme&#x202f;: Alt+X deux fois fait donc ce que fait l’Alt+X du bouton Exécuter. Chaque commande d’un menu a sa propre lettre. Échap ferme la fenêtre d’aide.</translation>
    </message>
    <message>
        <source>After Step, Step Back and when a run stops, a screen reader is told the status bar&apos;s text and the debug bar&apos;s line, and the focus stays where it is. After a dialog, and when the window comes back to the front, the focus is where it was before.</source>
        <translation>Après Pas à pas, Pas en arrière et quand une exécution s’arrête, le lecteur d’écran annonce le texte de la barre d’état et la ligne de la barre de débogage, et le focus reste où il est. Après une boîte de dialogue, et quand la fenêtre revient au premier plan, le focus est là où il était.</translation>
    </message>
    <message>
        <source>Run to Cursor (F4)</source>
        <translation>Exécuter jusqu’au curseur (F4)</translation>
    </message>
    <message>
        <source>Run &amp;gt; Run to Cursor runs the program until PC reaches the selected line of the disassembly list, or the current cell of the main memory when the memory has the focus, and stops before that instruction is executed; the status bar then says &quot;Cursor at&quot; and the address. A breakpoint on the way stops the run first, and the address is forgotten at any stop. When PC is already there, the program runs until it comes back.</source>
        <translation>Exécuter &amp;gt; Exécuter jusqu’au curseur exécute le programme jusqu’à ce que PC atteigne la ligne sélectionnée de la liste désassemblée, ou la cellule courante de la mémoire principale quand la mémoire a le focus, et s’arrête avant l’exécution de cette instruction ; la barre d’état affiche alors &quot;Cursor at&quot; et l’adresse. Un point d’arrêt en chemin arrête l’exécution d’abord, et l’adresse est oubliée à tout arrêt. Si PC y est déjà, le programme s’exécute jusqu’à ce qu’il y revienne.</translation>
    </message>
    <message>
        <source>In the assembler editor, Edit &amp;gt; Run to Cursor (F4) runs to the code of the caret&apos;s line, once the text is assembled into memory.</source>
        <translation>Dans l’éditeur de l’assembleur, Édition &amp;gt; Exécuter jusqu’au curseur (F4) exécute jusqu’au code de la ligne du curseur de texte, une fois le texte assemblé en mémoire.</translation>
    </message>
    <message>
        <source>Watchpoints</source>
        <translation>Points d’observation</translation>
    </message>
    <message>
        <source>A watchpoint stops Run after the instruction that writes its cell, a memory cell or a register; the status bar then says what was written, for example &quot;Watchpoint: [80] 00-&gt;41&quot; or &quot;Watchpoint: R2 00-&gt;41&quot;. Run and Step continue from there. Writes by typing, Open, Clear or the assembler do not stop anything.</source>
        <translation>Un point d’observation arrête Exécuter après l’instruction qui écrit sa cellule, une cellule mémoire ou un registre ; la barre d’état indique alors ce qui a été écrit, par exemple &quot;Watchpoint: [80] 00-&gt;41&quot; ou &quot;Watchpoint: R2 00-&gt;41&quot;. Exécuter et Pas à pas continuent à partir de là. La saisie, Ouvrir, Effacer ou l’assembleur n’arrêtent rien.</translation>
    </message>
    <message>
        <source>Run &amp;gt; Watchpoint, or the Watchpoint submenu of the memory&apos;s or the registers&apos; popup menu, sets one on the current cell (in the popup menu: on the cell it was opened on): Break on Write (Shift+F5) stops at every write, Break on Change (Ctrl+F5) only when the value changes, Break on a Value (Shift+F6) only when the value you give is written. The same command again removes it; Clear All Watchpoints removes every one. A cell has one watchpoint at most, shown as a blue corner of the cell.</source>
        <translation>Exécuter &amp;gt; Point d’observation, ou le sous-menu Point d’observation du menu contextuel de la mémoire ou des registres, en place un sur la cellule courante (dans le menu contextuel : sur la cellule où il a été ouvert) : Arrêt à l’écriture (Maj+F5) s’arrête à chaque écriture, Arrêt au changement (Ctrl+F5) seulement quand la valeur change, Arrêt sur une valeur (Maj+F6) seulement quand la valeur indiquée est écrite. La même commande à nouveau le retire ; Supprimer tous les points d’observation les retire tous. Une cellule a au plus un point d’observation, montré par un coin bleu de la cellule.</translation>
    </message>
    <message>
        <source>Value inspector</source>
        <translation>Inspecteur de valeurs</translation>
    </message>
    <message>
        <source>Hold the mouse over a memory cell, a register or PC, or press Ctrl+I in a grid, and a tip shows the value read every way: hexadecimal, unsigned (0 to 255), signed (-128 to 127, as jmpLE compares), binary, the 8-bit float as addf reads it (sign, exponent and mantissa: mantissa &amp;times; 2^exponent) and the character the output window shows for it.</source>
        <translation>Gardez la souris sur une cellule mémoire, un registre ou PC, ou appuyez sur Ctrl+I dans une grille, et une info-bulle montre la valeur lue de toutes les façons : hexadécimal, non signé (0 à 255), signé (-128 à 127, comme jmpLE compare), binaire, le flottant 8 bits tel que addf le lit (signe, exposant et mantisse : mantisse &amp;times; 2^exposant) et le caractère que la fenêtre de sortie affiche pour lui.</translation>
    </message>
    <message>
        <source>The debug bar reads the cells the last instruction wrote the same way, in one line after the narration; its tip shows them in full.</source>
        <translation>La barre de débogage lit de la même façon les cellules que la dernière instruction a écrites, sur une ligne après la narration ; son info-bulle les montre en entier.</translation>
    </message>
    <message>
        <source>Instruction counter</source>
        <translation>Compteur d’instructions</translation>
    </message>
    <message>
        <source>At the right of the debug bar: how many instructions the current run has executed. Run and Run to Cursor start it at 0; Step adds one, Step Back takes one away.</source>
        <translation>À droite de la barre de débogage : combien d’instructions l’exécution en cours a exécutées. Exécuter et Exécuter jusqu’au curseur partent de 0 ; Pas à pas en ajoute une, Pas en arrière en retire une.</translation>
    </message>
    <message>
        <source>When a run stops it tells the run&apos;s last instruction; after a file is opened, a program is assembled, a cell is typed or Clear it is empty. When a Run is in an endless loop, the bar says so in full and offers Break the run; the run goes on until you break it.</source>
        <translation>Quand une exécution s’arrête, elle indique sa dernière instruction ; après l’ouverture d’un fichier, l’assemblage d’un programme, la saisie d’une case ou Effacer, elle est vide. Quand une exécution tourne dans une boucle sans fin, la barre le dit en entier et propose « Interrompre l’exécution » ; l’exécution continue jusqu’à ce que vous l’interrompiez.</translation>
    </message>
    <message>
        <source>After the text is assembled into memory, its breakpoints are set on the addresses of their lines, and the line whose code is at PC is highlighted while you step, at a slow run speed and when a run stops. Editing the text or changing the memory elsewhere ends the highlighting. Meanwhile a breakpoint set in the disassembly list or the memory grid shows on its line too.</source>
        <translation>Une fois le texte assemblé en mémoire, ses points d’arrêt sont posés sur les adresses de leurs lignes, et la ligne dont le code est à PC est mise en évidence pendant le pas à pas, à vitesse lente et quand une exécution s’arrête. Modifier le texte ou changer la mémoire ailleurs met fin à la mise en évidence. Entre-temps, un point d’arrêt posé dans la liste de désassemblage ou dans la grille de la mémoire apparaît aussi sur sa ligne.</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file is larger than %2 MB.</source>
        <translation>Impossible d’ouvrir le fichier «&#x202f;%1&#x202f;». Le fichier dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#x202f;%1&#x202f;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. A line of the file is longer than %2 KB.</source>
        <translation>Impossible d’ouvrir le fichier «&#x202f;%1&#x202f;». Une ligne du fichier dépasse %2 Ko.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder.</source>
        <translation>Impossible d’ouvrir le fichier «&#x202f;%1&#x202f;»&#x202f;: c’est un dossier.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir le fichier «&#x202f;%1&#x202f;»&#x202f;: %2.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Failed to write the settings</source>
        <translation>Impossible d’écrire les paramètres</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>See information under the Info-button</source>
        <translation>Voir les informations sous le bouton Infos</translation>
    </message>
    <message>
        <source>e-mail me</source>
        <translation>M’écrire un courriel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Error opening Mail program.
</source>
        <translation>Erreur à l’ouverture du programme de messagerie.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>TAssembleDialog</name>
    <message>
        <source>Asseble Instruction</source>
        <translation>Assembler une instruction</translation>
    </message>
    <message>
        <source>Choose Instruction</source>
        <translation>Choisir l’instruction</translation>
    </message>
    <message>
        <source>operand</source>
        <translation>opérande</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>direct load</source>
        <translation>chargement direct</translation>
    </message>
    <message>
        <source>immediate load</source>
        <translation>chargement immédiat</translation>
    </message>
    <message>
        <source>direct store</source>
        <translation>rangement direct</translation>
    </message>
    <message>
        <source>indirect load</source>
        <translation>chargement indirect</translation>
    </message>
    <message>
        <source>indirect store</source>
        <translation>rangement indirect</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>s. o.</translation>
    </message>
</context>
<context>
    <name>TAssemblerEditor</name>
    <message>
        <source>Quorbel Assembler</source>
        <translation>Assembleur Quorbel</translation>
    </message>
    <message>
        <source>assemble</source>
        <translation>assembler</translation>
    </message>
    <message>
        <source>Assemble source file</source>
        <translation>Assembler le fichier source</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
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
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Use Syntaxhighlight</source>
        <translation>Utiliser la coloration syntaxique</translation>
    </message>
    <message>
        <source>&amp;Assemble!</source>
        <translation>A&amp;ssembler&#x202f;!</translation>
    </message>
    <message>
        <source>E&amp;rrors</source>
        <translation>&amp;Erreurs</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;Syntax</source>
        <translation>&amp;Syntaxe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. Out of memory.</source>
        <translation>Impossible d’ouvrir le fichier «&#x202f;%1&#x202f;». Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Save Assembly File</source>
        <translation>Enregistrer le fichier assembleur</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Fichiers assembleur (*.asm)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you open another file?</source>
        <translation>Fichier assembleur modifié.
Voulez-vous l’enregistrer avant d’ouvrir un autre fichier&#x202f;?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Enregistrer&#x202f;?</translation>
    </message>
    <message>
        <source>Open Assembly File</source>
        <translation>Ouvrir un fichier assembleur</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Assembly File Changed.
Do you want to save before you exit?</source>
        <translation>Fichier assembleur modifié.
Voulez-vous l’enregistrer avant de quitter&#x202f;?</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you overwrite the memory?</source>
        <translation>Mémoire modifiée.
Voulez-vous l’enregistrer avant de l’écraser&#x202f;?</translation>
    </message>
    <message>
        <source>Assemble and Chec&amp;k...</source>
        <translation>Assembler et &amp;vérifier...</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>&amp;Basculer le point d’arrêt</translation>
    </message>
    <message>
        <source>Line &amp;Numbers and Breakpoints</source>
        <translation>&amp;Numéros de ligne et points d’arrêt</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest is %2</source>
        <translation>%1 n’est pas une instruction de cette machine&#x202f;; la plus proche est %2</translation>
    </message>
    <message>
        <source>%1 is not an instruction of this machine; the nearest are %2</source>
        <translation>%1 n’est pas une instruction de cette machine&#x202f;; les plus proches sont %2</translation>
    </message>
    <message>
        <source>&amp;Run to Cursor</source>
        <translation>&amp;Exécuter jusqu’au curseur</translation>
    </message>
    <message>
        <source>Run until PC reaches the code of the caret&apos;s line</source>
        <translation>Exécuter jusqu’à ce que PC atteigne le code de la ligne du curseur de texte</translation>
    </message>
    <message>
        <source>No code in memory comes from this line</source>
        <translation>Aucun code en mémoire ne vient de cette ligne</translation>
    </message>
    <message>
        <source>Assemble the text first: memory holds no code of it</source>
        <translation>Assemblez d’abord le texte : la mémoire n’en contient aucun code</translation>
    </message>
</context>
<context>
    <name>TCheckWindow</name>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>output</source>
        <translation>sortie</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>stores</source>
        <translation>écritures</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
    <message>
        <source>Choose Check File</source>
        <translation>Choisir le fichier de vérification</translation>
    </message>
    <message>
        <source>Check Files (*.toml)</source>
        <translation>Fichiers de vérification (*.toml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>Vérifier le programme</translation>
    </message>
    <message>
        <source>current program</source>
        <translation>programme actuel</translation>
    </message>
    <message>
        <source>Check Program - %1</source>
        <translation>Vérifier le programme – %1</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 of %4 cases passed</source>
        <translation>%1&#x202f;: %2 points, %3 cas réussis sur %4</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Obtenu</translation>
    </message>
    <message>
        <source>&amp;Load Set-up into Simulator</source>
        <translation>&amp;Charger la situation initiale dans le simulateur</translation>
    </message>
    <message>
        <source>Puts this case&apos;s program, registers and PC into the simulator to step through it</source>
        <translation>Place le programme, les registres et PC de ce cas dans le simulateur pour l’exécuter pas à pas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Exécution&#x202f;: %1</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <source>Click a control to read its help</source>
        <translation>Cliquez sur un élément pour lire son aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops the check; the cases checked so far stay in the report</source>
        <translation>Arrête la vérification&#x202f;; les cas déjà vérifiés restent dans le rapport</translation>
    </message>
    <message>
        <source>%1: checking case %2 of %3...</source>
        <translation>%1&#x202f;: vérification du cas %2 sur %3...</translation>
    </message>
    <message>
        <source>(cancelled after %1 of %2 cases)</source>
        <translation>(annulé après %1 cas sur %2)</translation>
    </message>
</context>
<context>
    <name>TClearDialog</name>
    <message>
        <source>Clear What?</source>
        <translation>Effacer quoi&#x202f;?</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Mémoire centrale</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registres</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>Compteur ordinal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>THexGrid</name>
    <message>
        <source>breakpoint</source>
        <translation>point d’arrêt</translation>
    </message>
    <message>
        <source>watchpoint</source>
        <translation>point d’observation</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>%1 applies at the next start</source>
        <translation>%1 s’applique au prochain démarrage</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>Cannot open &quot;%1&quot;: Quorbel opens memory images (*.prg) and assembler sources (*.asm).</source>
        <translation>Impossible d’ouvrir «&#x202f;%1&#x202f;»&#x202f;: Quorbel ouvre les images mémoire (*.prg) et les sources assembleur (*.asm).</translation>
    </message>
    <message>
        <source>Breakpoint at %1</source>
        <translation>Point d’arrêt en %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Mémoire centrale</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registres</translation>
    </message>
    <message>
        <source>&quot;What&apos;s this?&quot; help</source>
        <translation>Aide «&#x202f;Qu’est-ce que c’est&#x202f;?&#x202f;»</translation>
    </message>
    <message>
        <source>General Purpose Registers</source>
        <translation>Registres généraux</translation>
    </message>
    <message>
        <source>System Registers</source>
        <translation>Registres système</translation>
    </message>
    <message>
        <source>Zero PC</source>
        <translation>Mettre PC à zéro</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open a file from disk</source>
        <translation>Ouvrir un fichier sur le disque</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save file to disk</source>
        <translation>Enregistrer le fichier sur le disque</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécuter</translation>
    </message>
    <message>
        <source>Run program</source>
        <translation>Exécuter le programme</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Pas à pas</translation>
    </message>
    <message>
        <source>Execute one instruction</source>
        <translation>Exécuter une instruction</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Pause execution</source>
        <translation>Interrompre l’exécution</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Effacer...</translation>
    </message>
    <message>
        <source>Reset memory or registers</source>
        <translation>Réinitialiser la mémoire ou les registres</translation>
    </message>
    <message>
        <source>Disassembler window</source>
        <translation>Fenêtre du désassembleur</translation>
    </message>
    <message>
        <source>Output Window</source>
        <translation>Fenêtre de sortie</translation>
    </message>
    <message>
        <source>Asm</source>
        <translation>Asm</translation>
    </message>
    <message>
        <source>Assembler editor</source>
        <translation>Éditeur assembleur</translation>
    </message>
    <message>
        <source>Disasm</source>
        <translation>Disasm</translation>
    </message>
    <message>
        <source>View disassembled instructions</source>
        <translation>Afficher les instructions désassemblées</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#x202f;:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse&#x202f;: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open file with data for main memory</source>
        <translation>Ouvrir un fichier de données pour la mémoire centrale</translation>
    </message>
    <message>
        <source>Save main memory to file</source>
        <translation>Enregistrer la mémoire centrale dans un fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save with different filename</source>
        <translation>Enregistrer sous un autre nom</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit Quorbel</source>
        <translation>Quitter Quorbel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Run program in main memory</source>
        <translation>Exécuter le programme en mémoire centrale</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Pas à pas</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Reset program counter</source>
        <translation>Réinitialiser le compteur ordinal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>Help about the instructions of the Quorbel</source>
        <translation>Aide sur les instructions du Quorbel</translation>
    </message>
    <message>
        <source>Assembler &amp;Syntax</source>
        <translation>&amp;Syntaxe de l’assembleur</translation>
    </message>
    <message>
        <source>Help about the syntax of the Quorbel Assembler</source>
        <translation>Aide sur la syntaxe de l’assembleur Quorbel</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Exemples</translation>
    </message>
    <message>
        <source>Submenu with assembler examples</source>
        <translation>Sous-menu d’exemples en assembleur</translation>
    </message>
    <message>
        <source>Hello &amp;World</source>
        <translation>Bonjour le &amp;monde</translation>
    </message>
    <message>
        <source>&amp;Output test</source>
        <translation>Test de &amp;sortie</translation>
    </message>
    <message>
        <source>&amp;Web help</source>
        <translation>Aide &amp;Web</translation>
    </message>
    <message>
        <source>General help about the Quorbel</source>
        <translation>Aide générale sur le Quorbel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Display the About box</source>
        <translation>Afficher la boîte À propos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Halted</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Invalid instruction</source>
        <translation>Instruction invalide</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you open another file?</source>
        <translation>Mémoire modifiée.
Voulez-vous l’enregistrer avant d’ouvrir un autre fichier&#x202f;?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Enregistrer&#x202f;?</translation>
    </message>
    <message>
        <source>Open Program File</source>
        <translation>Ouvrir un fichier programme</translation>
    </message>
    <message>
        <source>Program Files (*.prg)</source>
        <translation>Fichiers programme (*.prg)</translation>
    </message>
    <message>
        <source>Assembly Files (*.asm)</source>
        <translation>Fichiers assembleur (*.asm)</translation>
    </message>
    <message>
        <source>Save Program File</source>
        <translation>Enregistrer le fichier programme</translation>
    </message>
    <message>
        <source>Memory Changed.
Do you want to save before you exit?</source>
        <translation>Mémoire modifiée.
Voulez-vous l’enregistrer avant de quitter&#x202f;?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Selected: %1-%2</source>
        <translation>Sélection&#x202f;: %1-%2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection&#x202f;: %1</translation>
    </message>
    <message>
        <source>Nothing on the clipboard to paste.</source>
        <translation>Le presse-papiers ne contient rien à coller.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No destination selected.
Select one cell to mark the start of the destination.</source>
        <translation>Aucune destination sélectionnée.
Sélectionnez une case pour marquer le début de la destination.</translation>
    </message>
    <message>
        <source>&amp;Check Program...</source>
        <translation>&amp;Vérifier le programme...</translation>
    </message>
    <message>
        <source>Check the program against an assignment&apos;s check file</source>
        <translation>Vérifier le programme avec le fichier de vérification d’un exercice</translation>
    </message>
    <message>
        <source>the start of the string</source>
        <translation>début de la chaîne</translation>
    </message>
    <message>
        <source>increase step</source>
        <translation>pas d&apos;incrémentation</translation>
    </message>
    <message>
        <source>string-terminator</source>
        <translation>fin de chaîne</translation>
    </message>
    <message>
        <source>get character and print it on screen</source>
        <translation>lire le caractère et l&apos;afficher à l&apos;écran</translation>
    </message>
    <message>
        <source>increase address</source>
        <translation>incrémenter l&apos;adresse</translation>
    </message>
    <message>
        <source>when string-terminator, then ready</source>
        <translation>si fin de chaîne, terminé</translation>
    </message>
    <message>
        <source>next character</source>
        <translation>caractère suivant</translation>
    </message>
    <message>
        <source>initialize to 0</source>
        <translation>initialiser à 0</translation>
    </message>
    <message>
        <source>increase (is written to RF(=screen))</source>
        <translation>incrémenter (écrit dans RF(=écran))</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>recommencer</translation>
    </message>
    <message>
        <source>The listing was written to &quot;%1&quot;.
No program is set up to show text files.</source>
        <translation>Le listage a été écrit dans «&#x202f;%1&#x202f;».
Aucun programme n’est configuré pour afficher les fichiers texte.</translation>
    </message>
    <message>
        <source>Disassembly</source>
        <translation>Désassemblage</translation>
    </message>
    <message>
        <source>&amp;Full Speed</source>
        <translation>&amp;Pleine vitesse</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Pas en &amp;arrière</translation>
    </message>
    <message>
        <source>Undo the last executed instruction</source>
        <translation>Annuler la dernière instruction exécutée</translation>
    </message>
    <message>
        <source>Run Bac&amp;k</source>
        <translation>&amp;Remonter l’exécution</translation>
    </message>
    <message>
        <source>Undo instructions back to the previous breakpoint</source>
        <translation>Annuler les instructions jusqu’au point d’arrêt précédent</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>&amp;Basculer le point d’arrêt</translation>
    </message>
    <message>
        <source>Set or remove a breakpoint on the selected address</source>
        <translation>Poser ou retirer un point d’arrêt à l’adresse sélectionnée</translation>
    </message>
    <message>
        <source>Clear &amp;All Breakpoints</source>
        <translation>Supprimer &amp;tous les points d’arrêt</translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation>Retirer tous les points d’arrêt</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Debug Bar</source>
        <translation>Barre de &amp;débogage</translation>
    </message>
    <message>
        <source>Show what each instruction does</source>
        <translation>Afficher ce que fait chaque instruction</translation>
    </message>
    <message>
        <source>Debug Bar</source>
        <translation>Barre de débogage</translation>
    </message>
    <message>
        <source>Stepped back to %1</source>
        <translation>Retour en arrière jusqu’à %1</translation>
    </message>
    <message>
        <source>No breakpoint at %1</source>
        <translation>Aucun point d’arrêt en %1</translation>
    </message>
    <message>
        <source>All breakpoints cleared</source>
        <translation>Tous les points d’arrêt sont supprimés</translation>
    </message>
    <message>
        <source>1 instruction per second</source>
        <translation>1 instruction par seconde</translation>
    </message>
    <message>
        <source>%1 instructions per second</source>
        <translation>%1 instructions par seconde</translation>
    </message>
    <message>
        <source>Stepped back 1 instruction to %1</source>
        <translation>1 instruction annulée, retour à %1</translation>
    </message>
    <message>
        <source>Stepped back %1 instructions to %2</source>
        <translation>%1 instructions annulées, retour à %2</translation>
    </message>
    <message>
        <source>%1
Do you want to save the program under another name?</source>
        <translation>%1
Voulez-vous enregistrer le programme sous un autre nom&#x202f;?</translation>
    </message>
    <message>
        <source>Break the run</source>
        <translation>Interrompre l’exécution</translation>
    </message>
    <message>
        <source>. The program will never halt.</source>
        <translation>. Le programme ne s’arrêtera jamais.</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Exécuter jusqu’au &amp;curseur</translation>
    </message>
    <message>
        <source>Run until PC reaches the selected address</source>
        <translation>Exécuter jusqu’à ce que PC atteigne l’adresse sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Watchpoint</source>
        <translation>Po&amp;int d’observation</translation>
    </message>
    <message>
        <source>Break on &amp;Write</source>
        <translation>Arrêt à l’&amp;écriture</translation>
    </message>
    <message>
        <source>Break after the program writes the current cell (again: remove)</source>
        <translation>Arrêter après que le programme a écrit la cellule courante (à nouveau : retirer)</translation>
    </message>
    <message>
        <source>Break on &amp;Change</source>
        <translation>Arrêt au &amp;changement</translation>
    </message>
    <message>
        <source>Break after the program changes the current cell (again: remove)</source>
        <translation>Arrêter après que le programme a changé la cellule courante (à nouveau : retirer)</translation>
    </message>
    <message>
        <source>Break on a &amp;Value...</source>
        <translation>Arrêt sur une &amp;valeur...</translation>
    </message>
    <message>
        <source>Break after the program writes a chosen value to the current cell (again: remove)</source>
        <translation>Arrêter après que le programme a écrit une valeur choisie dans la cellule courante (à nouveau : retirer)</translation>
    </message>
    <message>
        <source>Clear &amp;All Watchpoints</source>
        <translation>Supprimer &amp;tous les points d’observation</translation>
    </message>
    <message>
        <source>Remove every watchpoint</source>
        <translation>Retirer tous les points d’observation</translation>
    </message>
    <message>
        <source>Instructions run: %1</source>
        <translation>Instructions exécutées : %1</translation>
    </message>
    <message>
        <source>Running to %1...</source>
        <translation>Exécution jusqu’à %1...</translation>
    </message>
    <message>
        <source>Watchpoint on %1 removed</source>
        <translation>Point d’observation sur %1 retiré</translation>
    </message>
    <message>
        <source>Watchpoint</source>
        <translation>Point d’observation</translation>
    </message>
    <message>
        <source>Break when the program writes this value to %1 (hexadecimal):</source>
        <translation>Arrêter quand le programme écrit cette valeur dans %1 (hexadécimal) :</translation>
    </message>
    <message>
        <source>Watchpoint on %1: every write</source>
        <translation>Point d’observation sur %1 : chaque écriture</translation>
    </message>
    <message>
        <source>Watchpoint on %1: a change</source>
        <translation>Point d’observation sur %1 : un changement</translation>
    </message>
    <message>
        <source>Watchpoint on %1: the value %2</source>
        <translation>Point d’observation sur %1 : la valeur %2</translation>
    </message>
    <message>
        <source>All watchpoints cleared</source>
        <translation>Tous les points d’observation supprimés</translation>
    </message>
    <message>
        <source>Watchpoint: %1 %2-&gt;%3</source>
        <translation>Point d’observation : %1 %2-&gt;%3</translation>
    </message>
    <message>
        <source>Cursor at %1</source>
        <translation>Curseur à %1</translation>
    </message>
</context>
<context>
    <name>TNarrationText</name>
    <message>
        <source> (&apos;%1&apos; written to the output)</source>
        <translation> (&apos;%1&apos; écrit dans la sortie)</translation>
    </message>
    <message>
        <source> (character %1 written to the output)</source>
        <translation> (caractère %1 écrit dans la sortie)</translation>
    </message>
    <message>
        <source>halt</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>invalid instruction %1,%2</source>
        <translation>instruction non valide %1,%2</translation>
    </message>
    <message>
        <source>invalid instruction</source>
        <translation>instruction non valide</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = %3</source>
        <translation>%1 := mémoire[%2] = %3</translation>
    </message>
    <message>
        <source>%1 := %2</source>
        <translation>%1 := %2</translation>
    </message>
    <message>
        <source>memory[%1] := %2 = %3</source>
        <translation>mémoire[%1] := %2 = %3</translation>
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
        <translation>%1 := %2 + %3 (virgule flottante) = %4 + %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 or %3 = %4 or %5 = %6</source>
        <translation>%1 := %2 ou %3 = %4 ou %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 and %3 = %4 and %5 = %6</source>
        <translation>%1 := %2 et %3 = %4 et %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 xor %3 = %4 xor %5 = %6</source>
        <translation>%1 := %2 xor %3 = %4 xor %5 = %6</translation>
    </message>
    <message>
        <source>%1 := %2 rotated right by %3 = %4</source>
        <translation>%1 := %2 pivoté à droite de %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1</source>
        <translation>saut vers %1</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3, equal to R0)</source>
        <translation>saut vers %1 (%2 = %3, égal à R0)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3, R0 = %4)</source>
        <translation>pas de saut vers %1 (%2 = %3, R0 = %4)</translation>
    </message>
    <message>
        <source>%1 := memory[%2] = memory[%3] = %4</source>
        <translation>%1 := mémoire[%2] = mémoire[%3] = %4</translation>
    </message>
    <message>
        <source>memory[%1] = memory[%2] := %3 = %4</source>
        <translation>mémoire[%1] = mémoire[%2] := %3 = %4</translation>
    </message>
    <message>
        <source>jump to %1 (%2 = %3 &lt;= R0 = %4, signed)</source>
        <translation>saut vers %1 (%2 = %3 &lt;= R0 = %4, signé)</translation>
    </message>
    <message>
        <source>no jump to %1 (%2 = %3 &gt; R0 = %4, signed)</source>
        <translation>pas de saut vers %1 (%2 = %3 &gt; R0 = %4, signé)</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Chemins</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Additional Help Address:</source>
        <translation>Autre adresse d’aide&#x202f;:</translation>
    </message>
    <message>
        <source>Select default help address</source>
        <translation>Choisir l’adresse d’aide par défaut</translation>
    </message>
    <message>
        <source>Temporary List File:</source>
        <translation>Listage temporaire&#x202f;:</translation>
    </message>
    <message>
        <source>Select default temporary list file</source>
        <translation>Choisir le fichier de listage temporaire par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TRunLoop</name>
    <message>
        <source>Endless loop: the state at step %1 repeats at every step</source>
        <translation>Boucle sans fin&#x202f;: l’état au pas %1 se répète à chaque pas</translation>
    </message>
    <message>
        <source>Endless loop: the state at step %1 repeats every %2 steps</source>
        <translation>Boucle sans fin&#x202f;: l’état au pas %1 se répète tous les %2 pas</translation>
    </message>
    <message>
        <source> (its output to RF grows without end)</source>
        <translation> (sa sortie vers RF croît sans fin)</translation>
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
        <translation>caractère de contrôle</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Non signé</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Float (addf)</source>
        <translation>Flottant (addf)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>%1 = %2: %3, %4, %5, float %6, %7</source>
        <translation>%1 = %2 : %3, %4, %5, flottant %6, %7</translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystème</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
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
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>Zoom %1 % applies at the next start</source>
        <translation>Le zoom à %1 % s’applique au prochain démarrage</translation>
    </message>
    <message>
        <source>%1 % (too large for this screen)</source>
        <translation>%1 % (trop grand pour cet écran)</translation>
    </message>
</context>
<context>
    <name>WebHelp</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Le système d’exploitation manque de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Le système d’exploitation a refusé l’accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire était insuffisante pour terminer l’opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n’est pas valide (.EXE non Win32 ou erreur dans l’image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Une violation de partage s’est produite.</translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation>L’association de fichier est incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transaction DDE n’a pas pu aboutir&#x202f;: le délai de la requête a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transaction DDE n’a pas pu aboutir car d’autres transactions DDE étaient en cours.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>Aucune application n’est associée à l’extension de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Cannot open Web help.
</source>
        <translation>Impossible d’ouvrir l’aide Web.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
</TS>
