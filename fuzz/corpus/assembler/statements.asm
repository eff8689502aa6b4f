load R1,5
store R1,[R2]
jmpEQ R1=R0,x
x: halt
