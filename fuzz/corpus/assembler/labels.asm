jmp end
org 0FFh
halt
end:
loop loop:
	; comment
