move R1,R2
addi R1,R2,R3
ror RC,16
jmpLE R7<=R0,42h
