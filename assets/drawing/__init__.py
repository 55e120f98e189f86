"""The artwork of Morvane and Tavrelo, drawn by draw.py."""
