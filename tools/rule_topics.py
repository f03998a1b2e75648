#!/usr/bin/env python3
"""Rewrites the answers of syntax-help rule files (*.SHR) to topic names.

The editor shows the answer of a rule as a topic of the syntax help window, so each rule must
answer with the name of an existing topic: here the command word of the rule ("=" -> DEFL), or
for a prefix pattern such as JB? the first topic of the help files that the prefix matches.

    tools/rule_topics.py RULES.SHR HELP.SHP [MORE.SHP ...]
"""
import sys


def topics(files):
    names = []
    for f in files:
        for line in open(f, 'rb').read().decode('cp1252').splitlines():
            if '=' in line:
                names.append(line.split('=', 1)[0].upper())
    return names


def main():
    rules_file, help_files = sys.argv[1], sys.argv[2:]
    names = topics(help_files)
    out = []
    for line in open(rules_file, 'rb').read().decode('cp1252').splitlines():
        pattern = line.split('$', 1)[0]
        command = pattern.split('|', 1)[0]
        if command == '=':
            topic = 'DEFL'
        elif command.endswith('?'):
            topic = next(n for n in names if n.startswith(command[:-1]))
        else:
            topic = command
        if topic not in names:
            sys.exit(f'{rules_file}: no topic {topic} for the rule {line}')
        out.append(pattern + '$' + topic)
    with open(rules_file, 'wb') as f:
        f.write(('\r\n'.join(out) + '\r\n').encode('cp1252'))


if __name__ == '__main__':
    main()
