db 'abc',"d",0,-1,255
org 10h
db 'open
