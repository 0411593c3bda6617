15 Not enough memory for the named variables
35 Too many program levels, at most
43 A variable is used without a value
44 Division by zero
45 No code row matches the word
46 Too many words in the block
47 Not enough memory for the named blocks
48 Not enough memory to grow the named blocks
57 No macro file
58 Impossible arc
59 The arc has no plane
74 The end of the IF or the loop is not found:
75 Travel limit passed
77 Feed move without a feed
79 Negative G code
84 Variable declared
85 Variable declared again
98 Second decimal point
99 Length word without a decimal point
100 Missing companion word
101 after
2 Unknown CL record type
11 Unknown MULTAX record subtype
12 Only canonical circles are read
29 Too many argument slots
30 The statement takes no argument:
31 Statement
32  too many values
33 unexpected keyword
38 Unknown command code
39 Unknown keyword
50 Command without handler:
51 Spindle speed too low
52 GOHOME takes no argument
64 A point needs 3, 4, 6 or 7 values
70 The origin's orientation cannot be inverted
73 Clamped rotary axis moves:
76 Unknown arc record
80 Unknown cutter record subtype
102 Null move
403 The arc axis is not a main axis; written in YZ
23 Sub-program call failed
49 Negative M code
63 Too many operands of the function
65 Too few operands of the function
67 The function's axis number is out of range
95 The tool does not fit the slot
97 The tool does not fit the pocket
94 Tool parameters that cannot be resolved
103 Canned cycle without its depth word:
104 END without an open loop:
105 END does not close the open loop:
106 Loop not closed by the end of its program:
107 Bracket not closed:
108 Number beyond what a value holds:
109 Machining time beyond what a value holds:
